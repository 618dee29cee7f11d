// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/indicators.h"

#include "port/control_look.h"
#include "port/control_table.h"
#include "port/message_table.h"
#include "port/translation.h"
#include "render/torque_gauge.h"
#include "sim/number_format.h"

namespace quindara {
namespace {

// Twips the torque marker moves per unit of torque; positive torque moves it down.
constexpr double kTorqueMarkerScale = 0.13;
// Each diagram marker's top-left corner lies this far left of and above the point it marks.
constexpr double kMarkerLeft = 65;
constexpr double kMarkerUp = 25;

}  // namespace

void ShowGasFigures(Window& w, const GasFigures& f) {
  const char point = CurrentLanguageRow().indicatorPoint;
  w.SetCaption(Control::LabVf, FormatInteger(f.coldVolume));
  w.SetCaption(Control::Lb1, FormatGeneral(f.chamberVolume, point));
  w.SetCaption(Control::LabP, FormatGeneral(f.gaugePressure, point));
  w.SetCaption(Control::LabF, FormatGeneral(f.membraneForce, point));
  w.SetCaption(Control::LabS, FormatGeneral(f.membraneStroke, point));
  w.SetCaption(Control::LabEI, FormatGeneral(f.stepEnergy, point));
}

void ShowRevolutionEnergy(Window& w, const RevolutionEnergy& e) {
  if (e.known) {
    w.SetCaption(Control::LabE, FormatInteger(e.joules));
    w.SetTextColour(Control::LabE, kBlack);
  } else {
    w.SetCaption(Control::LabE, Tr(Message::Calculating));
    w.SetTextColour(Control::LabE, kRed);
  }
}

void RestartEnergyCount(Simulator& sim) {
  sim.st.CycleCount = 0;
  ShowRevolutionEnergy(sim.win, RevolutionEnergy{false, 0});
}

double TorqueMarkerTop(const SimState& s) { return s.GaugeZeroY + kTorqueMarkerScale * s.Torque; }

ScaleEnd TorqueBeyondScale(const SimState& s) {
  const double top = TorqueMarkerTop(s);
  const GaugeScaleEnds scale = GaugeScaleEndsOf(s);
  if (top < scale.top) return ScaleEnd::Above;
  if (top > scale.bottom) return ScaleEnd::Below;
  return ScaleEnd::Within;
}

void PlaceTorqueMarker(const SimState& s, Window& w, bool instrumentsShown) {
  const float top = static_cast<float>(TorqueMarkerTop(s));
  // Hidden, only its top edge moves, as the frame has always moved it.
  if (!instrumentsShown) {
    w.MoveTop(Control::Sp1, top);
    return;
  }
  // Within the scale the marker keeps its own size; beyond it, it reaches that end of the box
  // (and nothing within the scale does: the scale ends 200 twips below the box's top and 155
  // above its bottom), which is what the front ends draw as the arrowhead.
  const ControlRow& marker = RowOf(Control::Sp1);
  const auto left = static_cast<float>(marker.left);
  const auto width = static_cast<float>(marker.width);
  constexpr auto kBeyond = static_cast<float>(kGaugeBeyondHeight);
  switch (TorqueBeyondScale(s)) {
    case ScaleEnd::Within:
      w.SetGeometry(Control::Sp1, left, top, width, static_cast<float>(marker.height));
      break;
    case ScaleEnd::Above:
      w.SetGeometry(Control::Sp1, left, 0, width, kBeyond);
      break;
    case ScaleEnd::Below:
      w.SetGeometry(Control::Sp1, left, static_cast<float>(RowOf(Control::PcC).height) - kBeyond,
                    width, kBeyond);
      break;
  }
}

void PlaceTorqueMarker(const Simulator& sim) {
  PlaceTorqueMarker(sim.st, sim.win, sim.instrumentsShown);
}

void ShowTorqueMarker(const SimState& s, Window& w, bool instrumentsShown) {
  if (instrumentsShown) {
    PlaceTorqueMarker(s, w, true);
    return;
  }
  const ControlRow& marker = RowOf(Control::Sp1);
  w.SetGeometry(Control::Sp1, static_cast<float>(marker.left),
                static_cast<float>(TorqueMarkerTop(s)), static_cast<float>(marker.width),
                static_cast<float>(marker.height));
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
