#include "sim/settings.h"

#include <array>

#include "render/pv_diagram.h"
#include "render/surface.h"
#include "sim/diagram_handlers.h"
#include "sim/skip_on_error.h"

namespace quindara {
namespace {

// Hot-wall temperature of each OpT option, in K: "50°", "100°", "150°", "200°".
constexpr std::array<int32_t, 4> kHotWallTemperature = {323, 373, 423, 473};

struct Membrane {
  int32_t volume;  // cm³
  int32_t area;    // cm²
};
// Membrane of each OpV option: "1 litro", "2 litri", "3 litri", "5 litri".
constexpr std::array<Membrane, 4> kMembranes = {
    {{1000, 400}, {2000, 800}, {3000, 1200}, {5000, 2000}}};

// The reference lines span the diagram's width and its pressure axis.
constexpr double kReferenceLineEndX = 8500;
constexpr double kReferenceLineTopY = -6000;

bool InTable(int16_t index) { return index >= 0 && index < 4; }

}  // namespace

void OpT_Click(Simulator& sim, int16_t index) {
  SimState& s = sim.st;
  Window& w = sim.win;
  const int32_t k = -24 * s.PressScale;

  // A new temperature restarts the energy count.
  s.CycleCount = 0;
  w.SetCaption(Control::LabE, "calcolo...");
  w.SetTextColour(Control::LabE, kRed);

  if (InTable(index)) s.THot = kHotWallTemperature[index];
  s.TMean = (s.TCold + s.THot) / 2.0;

  // The two pressures the displacer alone produces with the membrane at mid-stroke: all of the
  // displacer's air cold, and all of it hot. The engine is vented, so the atmosphere lies
  // midway between them.
  const double midStrokeVolMid = s.MembraneVol / 2.0 + s.DisplacerVol / 10.0;
  const double numerator = k * s.TMean * s.THot * s.TCold;
  s.PressColdY = numerator / (s.TMean * s.THot * s.DisplacerVol + s.TMean * s.TCold * 0 +
                              static_cast<double>(s.THot) * s.TCold * midStrokeVolMid);
  AssignQuotient(s.PressHotY, numerator,
                 s.TMean * s.THot * 0 + s.TMean * s.TCold * s.DisplacerVol +
                     static_cast<double>(s.THot) * s.TCold * midStrokeVolMid);
  s.AtmY = (s.PressColdY + s.PressHotY) / 2;

  BtClear_Click(sim);
  Surface& pct = w.Pct();
  DrawDiagram(s, pct);
  s.TempIndex = index;

  DrawLine(s, pct, 0, s.PressColdY, kReferenceLineEndX, s.PressColdY, kReferenceGrey);
  DrawLine(s, pct, 0, s.PressHotY, kReferenceLineEndX, s.PressHotY, kReferenceGrey);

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

void OpV_Click(Simulator& sim, int16_t index) {
  SimState& s = sim.st;
  if (InTable(index)) {
    s.MembraneVol = kMembranes[index].volume;
    s.MembraneArea = kMembranes[index].area;
  }
  BtClear_Click(sim);
  // Re-applying the temperature recalibrates the pressure scale for the new membrane.
  OpT_Click(sim, s.TempIndex);
}

}  // namespace quindara
