// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the two user settings: hot-wall temperature and membrane size.
#pragma once

#include <cstdint>

#include "run/simulator.h"

namespace quindara {

void OpT_Click(Simulator& sim, int16_t index);
void OpV_Click(Simulator& sim, int16_t index);

}  // namespace quindara
