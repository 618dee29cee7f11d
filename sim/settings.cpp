// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/settings.h"

#include <array>

#include "sim/gas_model.h"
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

bool InTable(int16_t index) { return index >= 0 && index < 4; }

}  // namespace

void ApplyTemperature(SimState& s, int16_t index) {
  const int32_t k = PressureFactor(s);
  if (InTable(index)) s.THot = kHotWallTemperature[index];
  s.TMean = (s.TCold + s.THot) / 2.0;

  // All of the displacer's air cold, and all of it hot. The engine is vented, so the
  // atmosphere lies midway between the two.
  const double midStrokeVolMid = s.MembraneVol / 2.0 + s.DisplacerVol / 10.0;
  const double numerator = k * s.TMean * s.THot * s.TCold;
  s.PressColdY = numerator / (s.TMean * s.THot * s.DisplacerVol + s.TMean * s.TCold * 0 +
                              static_cast<double>(s.THot) * s.TCold * midStrokeVolMid);
  AssignQuotient(s.PressHotY, numerator,
                 s.TMean * s.THot * 0 + s.TMean * s.TCold * s.DisplacerVol +
                     static_cast<double>(s.THot) * s.TCold * midStrokeVolMid);
  s.AtmY = (s.PressColdY + s.PressHotY) / 2;
}

void ApplyMembrane(SimState& s, int16_t index) {
  if (!InTable(index)) return;
  s.MembraneVol = kMembranes[index].volume;
  s.MembraneArea = kMembranes[index].area;
}

}  // namespace quindara
