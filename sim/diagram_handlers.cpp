/*
 * Clears the diagram and shifts its atmospheric line; both arrows pass through BtClear_Click,
 * which also draws one frame.
 */
#include "sim/diagram_handlers.h"

#include "render/pv_diagram.h"
#include "sim/frame_loop.h"

namespace quindara {
namespace {

// The arrows move the atmospheric line, redraw the diagram and restart the energy count.
void MoveAtmosphericLine(Simulator& sim, double delta) {
  SimState& s = sim.st;
  s.AtmY += delta;
  BtClear_Click(sim);
  DrawDiagram(s, sim.win.Pct());
  // Reset after BtClear_Click, whose frame may end a revolution and raise the count.
  s.CycleCount = 0;
  sim.win.SetCaption(Control::LabE, "calcolo...");
  sim.win.SetTextColour(Control::LabE, kRed);
}

}  // namespace

void BtClear_Click(Simulator& sim) {
  if (sim.closed) return;
  SimState& s = sim.st;
  // Read before RunOneFrame overwrites Running, so that an interrupted run continues.
  const bool wasRunning = s.Running;
  Surface& pct = sim.win.Pct();
  pct.Clear();
  DrawDiagram(s, pct);
  DrawLine(s, pct, 0, s.AtmY, 8500, s.AtmY, kBlack);
  RunOneFrame(sim, wasRunning);
}

void BtPp_Click(Simulator& sim) {
  if (sim.closed) return;
  // From -4000 to -4050, for example: PressRatio, divided by AtmY, falls.
  MoveAtmosphericLine(sim, -50);
}

void BtPm_Click(Simulator& sim) {
  if (sim.closed) return;
  MoveAtmosphericLine(sim, 50);
}

}  // namespace quindara
