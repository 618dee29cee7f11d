// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/settings_handlers.h"

#include "render/pv_diagram.h"
#include "run/diagram_handlers.h"
#include "run/diagram_views.h"
#include "run/indicators.h"
#include "sim/settings.h"

namespace quindara {

void OpT_Click(Simulator& sim, int16_t index) {
  SimState& s = sim.st;
  RestartEnergyCount(sim);
  ApplyTemperature(s, index);
  BtClear_Click(sim);
  Surface& pct = sim.win.Pct();
  DrawDiagram(s, pct);
  s.TempIndex = index;
  DrawReferenceLines(s, pct);
  DrawDiagramViews(sim, DiagramPicture::kWithReferenceLines);
}

void OpV_Click(Simulator& sim, int16_t index) {
  ApplyMembrane(sim.st, index);
  BtClear_Click(sim);
  // Re-applying the temperature recalibrates the pressure scale for the new membrane.
  OpT_Click(sim, sim.st.TempIndex);
}

}  // namespace quindara
