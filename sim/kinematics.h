// Crank pins, the connecting rod and the displacer latch.
#pragma once

#include "render/surface.h"
#include "sim/sim_state.h"

namespace quindara {

inline constexpr double kRodLength = 2250.0;
inline constexpr double kSlideLineY = 3000.0;

// PinX, PinY, Pin2X and Pin2Y from the crank angles.
void ComputeCrankPins(SimState& s);
// Finds the slider end of the rod on the slide line, left of the pin; writes SlideX and
// SlideY and, when draw is set, draws the slider-end circle and the rod on frm.
void SolveRod(SimState& s, Surface& frm, double pinX, double pinY, double rodLength,
              double slideLineY, bool draw);
// SlideRel, the latch with this loop call's counters, the clamp, and DispUsed.
void RunDisplacerLatch(SimState& s, LatchCounters& counters);

}  // namespace quindara
