// The air's state from the mechanism's: volumes, pressure, indicators, energy and torque.
#pragma once

#include "sim/sim_state.h"
#include "sim/window_port.h"

namespace quindara {

void UpdateGasModel(SimState& s, Window& w);
// Counts the revolution and shows its energy (or "calcolo..." after a reset).
void EndRevolution(SimState& s, Window& w);

}  // namespace quindara
