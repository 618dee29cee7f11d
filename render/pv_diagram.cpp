// SPDX-License-Identifier: GPL-3.0-or-later
// The pressure-volume diagram on Pct. Diagram x is the air volume in cm³ over 2; diagram y is
// the pressure in twips, negative upward, with one atmosphere (10 N/cm²) at AtmY.
#include "render/pv_diagram.h"

#include <cstdint>

namespace quindara {
namespace {

// Axes and scales: a tick every litre and every N/cm², 31 of each; the long ticks mark every
// tenth, the medium ones the fives between them.
constexpr double kVolumeAxisLength = 9000;
constexpr double kPressureAxisLength = 6500;
constexpr int kTicks = 31;
constexpr double kLongTick = 200;
constexpr double kMediumTick = 150;
constexpr double kShortTick = 100;

// Isotherms y = -12 · PressScale · T / x, in segments 100 twips wide from x 600 to 8500, left
// out above the cut line.
constexpr int32_t kIsothermFactor = 12;
constexpr double kIsothermStartX = 600;
constexpr int kIsothermFirstStep = 7;
constexpr int kIsothermLastStep = 85;
constexpr double kIsothermStepX = 100;
constexpr double kIsothermCut = 6000;

// The hot-wall temperatures the diagram shows, in kelvin.
constexpr double kHotIsotherms[] = {373, 423, 473};

// The horizontal lines (the atmosphere, the reference pressures) end at x 8500, where the
// isotherms end, and the vertical reference lines at y -6000, the isotherms' cut line.
constexpr double kLineEndX = 8500;
constexpr double kReferenceLineTopY = -6000;

double TickLength(int i) {
  if (i % 10 == 0) return kLongTick;
  if (i % 5 == 0) return kMediumTick;
  return kShortTick;
}

}  // namespace

void DrawDiagram(const SimState& s, Surface& pct) {
  DrawLine(s, pct, 0, 0, kVolumeAxisLength, 0, kBlack);
  DrawLine(s, pct, 0, 0, 0, -kPressureAxisLength, kBlack);
  const double r = -s.AtmY / kAtmosphereNcm2;  // twips per N/cm²
  for (int i = 0; i < kTicks; ++i) {
    const double length = TickLength(i);
    DrawLine(s, pct, kDiagramTwipsPerLitre * i, 0, kDiagramTwipsPerLitre * i, length, kBlack);
    DrawLine(s, pct, 0, -i * r, -length, -i * r, kBlack);
  }
  // One litre by one N/cm²: 10 J.
  DrawFilledBox(s, pct, 0, 0, kDiagramTwipsPerLitre, -r, kGreen);
  DrawBox(s, pct, 0, 0, kDiagramTwipsPerLitre, -r, kBlack);
  DrawIsotherm(s, pct, s.TAmb, kGreen);
  DrawIsotherm(s, pct, s.TCold, kBlue);
  for (double t : kHotIsotherms) DrawIsotherm(s, pct, t, kRed);
}

// Each segment starts at the previous step's ordinate rounded to a whole twip and ends at the
// exact one; it is drawn once its right end lies below the cut line.
void DrawIsotherm(const SimState& s, Surface& pct, double t, Rgb colour) {
  const int32_t k = kIsothermFactor * s.PressScale;
  double x = kIsothermStartX;
  double m = k * t / x;
  for (int i = kIsothermFirstStep; i <= kIsothermLastStep; ++i) {
    const double xPrev = x;
    const double yPrev = -static_cast<double>(RoundTiesToEven(m));
    x = kIsothermStepX * i;
    m = k * t / x;
    if (m < kIsothermCut) DrawLine(s, pct, xPrev, yPrev, x, -m, colour);
  }
}

double IsothermConstant(const SimState& s) { return kIsothermFactor * s.PressScale; }

double IsothermOrdinate(const SimState& s, double t, double x) {
  return -(IsothermConstant(s) * t / x);
}

void DrawAtmosphericLine(const SimState& s, Surface& pct) {
  DrawLine(s, pct, 0, s.AtmY, kLineEndX, s.AtmY, kBlack);
}

void DrawReferenceLines(const SimState& s, Surface& pct) {
  DrawLine(s, pct, 0, s.PressColdY, kLineEndX, s.PressColdY, kReferenceGrey);
  DrawLine(s, pct, 0, s.PressHotY, kLineEndX, s.PressHotY, kReferenceGrey);
  // The total volume with the membrane at mid-stroke, and half the contraction of the
  // displacer's air when cooled from THot to TCold at constant pressure, on the diagram's scale.
  const double midStrokeX = (s.MembraneVol / 2.0 + 1.1 * s.DisplacerVol) / 2;
  const double spreadX =
      (static_cast<double>(s.THot - s.TCold) * s.DisplacerVol / (2.0 * s.THot)) / 2;
  DrawLine(s, pct, midStrokeX - spreadX, 0, midStrokeX - spreadX, kReferenceLineTopY,
           kReferenceGrey);
  DrawLine(s, pct, midStrokeX + spreadX, 0, midStrokeX + spreadX, kReferenceLineTopY,
           kReferenceGrey);
}

void DrawTraceSegment(const SimState& s, Surface& pct) {
  DrawLine(s, pct, s.TraceX, s.TraceY, DiagramX(s.VolTotal), s.PressY, kBlack);
}

}  // namespace quindara
