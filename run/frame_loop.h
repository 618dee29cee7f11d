// SPDX-License-Identifier: GPL-3.0-or-later
// The frame loop and the run-control handlers: Go, Stop, the single steps, the 10 ms timer,
// the exit button and the close request.
#pragma once

#include "run/simulator.h"

namespace quindara {

// Draws frames while Running is true, each followed by a wait for the next timer tick.
void Animate(Simulator& sim);
// Steps 1-15 of one frame, everything but the pacing wait, with the given latch counters.
void DrawFrame(Simulator& sim, LatchCounters& counters);
// Steps of a frame that several parts of the picture share: step 6, the mechanism (rotary: pin
// circles and rod; linear: the rod solved unseen, the channel); step 8, the linkage over the
// slider (rotary: the rod again; linear: the ribbed block); steps 14-15, the PV trace's segment
// and the diagram's markers.
void DrawMechanism(SimState& s, Surface& frm);
void DrawLinkageOverSlider(SimState& s, Surface& frm);
void PlotCurrentPoint(Simulator& sim);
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
