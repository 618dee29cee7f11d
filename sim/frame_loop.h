// The frame loop and the run-control handlers: Go, Stop, the single steps, the 10 ms timer,
// the exit button and the close request.
#pragma once

#include "sim/simulator.h"

namespace quindara {

// Draws frames while Running is true, each followed by a wait for the next timer tick.
void Animate(Simulator& sim);
// Steps 1-15 of one frame, everything but the pacing wait, with the given latch counters.
void DrawFrame(Simulator& sim, LatchCounters& counters);
// Draws exactly one frame, then sets Running to runningAfter.
void RunOneFrame(Simulator& sim, bool runningAfter);

void BtGo_Click(Simulator& sim);
void BtStop_Click(Simulator& sim);
void BtStep_Click(Simulator& sim);
void BtStepb_Click(Simulator& sim);
void Tim_Timer(Simulator& sim);
void btexit_Click(Simulator& sim);
// Sets cancel while a run is going on; otherwise ends the run and lets the window close.
void Form_Unload(Simulator& sim, bool& cancel);

}  // namespace quindara
