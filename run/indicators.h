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
// Where the torque puts Sp1's top inside PcC: GaugeZeroY + 0.13 · Torque, without limit.
double TorqueMarkerTop(const SimState& s);
// The end of the gauge's scale that the marker lies beyond, if any.
enum class ScaleEnd { Within, Above, Below };
ScaleEnd TorqueBeyondScale(const SimState& s);
// Sp1 follows the torque. Hidden, without limit, where the box would cut it off beyond the
// scale; shown with the instruments, beyond an end of the scale it stands at that end of the
// box, kGaugeBeyondHeight tall, which both front ends draw as an arrowhead
// (port/control_look.h).
void PlaceTorqueMarker(const SimState& s, Window& w, bool instrumentsShown);
// The frame's step: as the simulator shows the instruments now.
void PlaceTorqueMarker(const Simulator& sim);
// The instruments shown or hidden: Sp1 takes at once the place and size it has in that state.
void ShowTorqueMarker(const SimState& s, Window& w, bool instrumentsShown);
// Spx on the volume axis, Spy on the pressure axis and Sp0 on the current point.
void PlaceDiagramMarkers(const SimState& s, Window& w);
// The top-left corner of Sp0 on Pct, in twips, where the frame places it.
struct MarkerCorner {
  double left;
  double top;
};
MarkerCorner CurrentPointMarker(const SimState& s);

}  // namespace quindara
