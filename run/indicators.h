// SPDX-License-Identifier: GPL-3.0-or-later
// What the frame shows besides the drawing: the figures' captions, the energy per revolution,
// and the markers that are controls (Sp1 on the gauge; Spx, Spy and Sp0 on the diagram).
#pragma once

#include "port/window.h"
#include "run/simulator.h"
#include "sim/gas_model.h"
#include "sim/sim_state.h"

namespace quindara {

// LabVf, Lb1, LabP, LabF, LabS and LabEI.
void ShowGasFigures(Window& w, const GasFigures& f);
// LabE: the energy in black, or "calcolo..." in red while it is not known yet.
void ShowRevolutionEnergy(Window& w, const RevolutionEnergy& e);
// A setting or the atmospheric line changed: the revolutions are counted again from zero and
// LabE waits for the second one.
void RestartEnergyCount(Simulator& sim);
// Sp1 follows the torque without limit (the gauge box cuts it off beyond the scale).
void PlaceTorqueMarker(const SimState& s, Window& w);
// Spx on the volume axis, Spy on the pressure axis and Sp0 on the current point.
void PlaceDiagramMarkers(const SimState& s, Window& w);
// The top-left corner of Sp0 on Pct, in twips, where the frame places it.
struct MarkerCorner {
  double left;
  double top;
};
MarkerCorner CurrentPointMarker(const SimState& s);

}  // namespace quindara
