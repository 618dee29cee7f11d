// SPDX-License-Identifier: GPL-3.0-or-later
// Slow motion (Ctrl+L, the diagram's menu, the preset lento=2 or 4): the run draws the same
// frames, each waiting that many ticks of the 10 ms timer instead of one, so that a revolution
// of 300 frames takes 6 or 12 s instead of 3. The command goes round the rates: normal, half,
// a quarter, normal again.
#pragma once

#include <string>

#include "run/simulator.h"

namespace quindara {

// The rates in the order the command takes them: 1 (normal), then the preset's values.
int NextSlowMotion(int divisor);
// A divisor of the preset's table, or 1; anything else leaves the rate as it is.
void SetSlowMotion(Simulator& sim, int divisor);
// Ctrl+L.
void CycleSlowMotion(Simulator& sim);
// A tick of the timer: whether it ends the frame's wait, every slowMotion-th one.
bool TickEndsWait(Simulator& sim);
// What the rate is now, said to the user, from the catalogue's messages.
std::string SlowMotionStatus(const Simulator& sim);

}  // namespace quindara
