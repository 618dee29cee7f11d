// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/axis_values_shown.h"

#include "sim/number_format.h"

namespace quindara {

void ShowAxisValues(Simulator& sim, bool shown) {
  if (sim.closed || sim.axisValuesShown == shown) return;
  sim.axisValuesShown = shown;
  Surface& pct = sim.win.Pct();
  if (shown) {
    sim.axisValuesDrawn = AxisValues(sim.st, &FormatGeneralComma);
    DrawAxisValues(sim.st, pct, sim.axisValuesDrawn, false);
  } else {
    // Nothing else is drawn where they stand: erasing them leaves the diagram as it was.
    DrawAxisValues(sim.st, pct, sim.axisValuesDrawn, true);
    sim.axisValuesDrawn.clear();
  }
}

void ToggleAxisValues(Simulator& sim) { ShowAxisValues(sim, !sim.axisValuesShown); }

void RedrawAxisValues(Simulator& sim) {
  if (!sim.axisValuesShown) return;
  sim.axisValuesDrawn = AxisValues(sim.st, &FormatGeneralComma);
  DrawAxisValues(sim.st, sim.win.Pct(), sim.axisValuesDrawn, false);
}

}  // namespace quindara
