// SPDX-License-Identifier: GPL-3.0-or-later
// The crank's advance, the crank pins, the connecting rod and the displacer latch: positions
// computed into the state record, nothing drawn.
#pragma once

#include "sim/sim_state.h"

namespace quindara {

inline constexpr double kRodLength = 2250.0;
inline constexpr double kSlideLineY = 3000.0;

// Both crank angles one step forward (backward with StepBack), then their wraps at the full
// turn. Returns whether CrankAngle wrapped: that ends a revolution.
bool AdvanceCrank(SimState& s);
// PinX, PinY, Pin2X and Pin2Y from the crank angles.
void ComputeCrankPins(SimState& s);
// Finds the slider end of the rod on the slide line, left of the pin, and writes SlideX and
// SlideY. Returns false, leaving both as they were, when the rod cannot reach the line.
bool SolveRod(SimState& s, double pinX, double pinY, double rodLength, double slideLineY);
// The rod from the crank pin, as every frame solves it.
bool SolveRodFromPin(SimState& s);
// SlideRel, the latch with this loop call's counters, the clamp, and DispUsed.
void RunDisplacerLatch(SimState& s, LatchCounters& counters);

}  // namespace quindara
