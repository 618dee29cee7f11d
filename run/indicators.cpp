// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/indicators.h"

#include "port/message_table.h"
#include "sim/number_format.h"

namespace quindara {
namespace {

constexpr const char* kEnergyPending = Text(Message::Calculating);

// Twips the torque marker moves per unit of torque; positive torque moves it down.
constexpr double kTorqueMarkerScale = 0.13;
// Each diagram marker's top-left corner lies this far left of and above the point it marks.
constexpr double kMarkerLeft = 65;
constexpr double kMarkerUp = 25;

}  // namespace

void ShowGasFigures(Window& w, const GasFigures& f) {
  w.SetCaption(Control::LabVf, FormatInteger(f.coldVolume));
  w.SetCaption(Control::Lb1, FormatGeneral(f.chamberVolume));
  w.SetCaption(Control::LabP, FormatGeneral(f.gaugePressure));
  w.SetCaption(Control::LabF, FormatGeneral(f.membraneForce));
  w.SetCaption(Control::LabS, FormatGeneral(f.membraneStroke));
  w.SetCaption(Control::LabEI, FormatGeneral(f.stepEnergy));
}

void ShowRevolutionEnergy(Window& w, const RevolutionEnergy& e) {
  if (e.known) {
    w.SetCaption(Control::LabE, FormatInteger(e.joules));
    w.SetTextColour(Control::LabE, kBlack);
  } else {
    w.SetCaption(Control::LabE, kEnergyPending);
    w.SetTextColour(Control::LabE, kRed);
  }
}

void RestartEnergyCount(Simulator& sim) {
  sim.st.CycleCount = 0;
  ShowRevolutionEnergy(sim.win, RevolutionEnergy{false, 0});
}

void PlaceTorqueMarker(const SimState& s, Window& w) {
  w.MoveTop(Control::Sp1, static_cast<float>(s.GaugeZeroY + kTorqueMarkerScale * s.Torque));
}

MarkerCorner CurrentPointMarker(const SimState& s) {
  // The markers are controls on Pct: the diagram origin is added here.
  return {s.DiagOriginX - kMarkerLeft + DiagramX(s.VolTotal), s.DiagOriginY - kMarkerUp + s.PressY};
}

void PlaceDiagramMarkers(const SimState& s, Window& w) {
  const MarkerCorner point = CurrentPointMarker(s);
  const double left = s.DiagOriginX - kMarkerLeft;
  const double top = s.DiagOriginY - kMarkerUp;
  w.Move(Control::Spx, static_cast<float>(point.left), static_cast<float>(top));
  w.Move(Control::Spy, static_cast<float>(left), static_cast<float>(point.top));
  w.Move(Control::Sp0, static_cast<float>(point.left), static_cast<float>(point.top));
}

}  // namespace quindara
