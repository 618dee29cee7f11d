// SPDX-License-Identifier: GPL-3.0-or-later
// The phase caption above the engine and the explanation below it.
#pragma once

#include "port/window.h"
#include "sim/sim_state.h"

namespace quindara {

void ShowPhase(const SimState& s, Window& w);

// The phase a crank angle lies in, as an index 0-3 (compression, shift to heat, expansion,
// shift to cool), or -1 in a gap between phases, below 0 or beyond the full turn, where the
// captions keep what they show.
int PhaseAt(double angle);
// The caption LabM(0) shows for a phase index 0-3.
const char* PhaseCaption(int phase);

}  // namespace quindara
