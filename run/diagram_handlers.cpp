// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/diagram_handlers.h"

#include "port/setting_table.h"
#include "render/pv_diagram.h"
#include "run/axis_values_shown.h"
#include "run/frame_loop.h"
#include "run/indicators.h"

namespace quindara {
namespace {

// The step of the arrows, in diagram twips (downward).
const double kAtmosphericLineStep = RowOf(Setting::Pressure).step;

// The arrows move the atmospheric line, redraw the diagram and restart the energy count.
void MoveAtmosphericLine(Simulator& sim, double delta) {
  SimState& s = sim.st;
  s.AtmY += delta;
  BtClear_Click(sim);
  DrawDiagram(s, sim.win.Pct());
  RestartEnergyCount(sim);
}

}  // namespace

void BtClear_Click(Simulator& sim) {
  if (sim.closed) return;
  SimState& s = sim.st;
  const bool wasRunning = s.Running;
  RestartRecording(sim.recorder);
  Surface& pct = sim.win.Pct();
  pct.Clear();
  DrawDiagram(s, pct);
  DrawAtmosphericLine(s, pct);
  RedrawAxisValues(sim);
  RunOneFrame(sim, wasRunning);
}

void BtPp_Click(Simulator& sim) {
  if (sim.closed) return;
  MoveAtmosphericLine(sim, -kAtmosphericLineStep);
}

void BtPm_Click(Simulator& sim) {
  if (sim.closed) return;
  MoveAtmosphericLine(sim, kAtmosphericLineStep);
}

}  // namespace quindara
