// The phase caption above the engine and the explanation below it.
#pragma once

#include "sim/sim_state.h"
#include "sim/window_port.h"

namespace quindara {

void ShowPhase(const SimState& s, Window& w);

}  // namespace quindara
