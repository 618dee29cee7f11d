// The two user settings: hot-wall temperature and membrane size.
#pragma once

#include <cstdint>

#include "sim/simulator.h"

namespace quindara {

void OpT_Click(Simulator& sim, int16_t index);
void OpV_Click(Simulator& sim, int16_t index);

}  // namespace quindara
