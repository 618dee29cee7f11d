// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram's views a lesson asks for (Command::KeepLoop, RemoveKeptLoops, IdealCycle): kept
// loops, up to four, each in a light colour of its own behind the live trace, with its setting and
// energy in the legend; and the ideal Stirling cycle of the present setting with its energy, the
// real loop's share of it and the Carnot limit. Their state is the simulator's; they
// survive Clear and setting changes, which draw them again on the cleared diagram. With none shown
// nothing here draws.
#pragma once

#include <string>
#include <vector>

#include "run/view_state.h"
#include "sim/gas_model.h"

namespace quindara {

struct Simulator;

// The frame loop's hooks: a segment of the trace drawn (restarted: the trace began again at
// this frame's point) and a revolution ended.
void TrackTraceSegment(Simulator& sim, bool restarted);
void EndTrackedRevolution(Simulator& sim, const RevolutionEnergy& energy);
// The diagram handlers' hook, at the end of what they draw: the views drawn over it.
void DrawDiagramViews(Simulator& sim, DiagramPicture picture);

// The last complete loop kept, unless it is kept already or there is none yet (the revolution
// a change or a Clear cuts is not whole); a fifth takes the place of the oldest. The kept loops
// removed. The ideal cycle shown or hidden. Each draws the diagram again.
void KeepLoop(Simulator& sim);
void RemoveKeptLoops(Simulator& sim);
void ShowIdealCycle(Simulator& sim, bool shown);
void ToggleIdealCycle(Simulator& sim);
// The views' texts in the language of the moment, after another was chosen: the diagram drawn
// again with them, as the views change it, and screen readers told; nothing with none shown.
void RetellDiagramViews(Simulator& sim);

// The ideal cycle of the present setting between the live loop's smallest and largest volume.
struct IdealCycle {
  double volumeMin = 0, volumeMax = 0;  // cm³
  double joules = 0;                    // k·(THot − TCold)·ln(Vmax/Vmin)
  double carnot = 0;                    // 1 − TCold/THot
};
IdealCycle IdealCycleOf(const SimState& s);
// The smallest and largest total volume the model gives over a revolution, cm³: the membrane
// chamber empty and full, the displacer's air always DisplacerVol.
void LoopVolumeRange(const SimState& s, double& volumeMin, double& volumeMax);

// The panel's lines (the ideal cycle's, then one per kept loop) and what screen readers hear.
std::vector<PanelLine> ViewsPanelLines(const Simulator& sim);
std::string ViewsDescription(const Simulator& sim);

// The data file's section of the kept loops, one row each, after the revolutions; empty with none.
std::string KeptLoopsCsv(const DiagramViews& views);

}  // namespace quindara
