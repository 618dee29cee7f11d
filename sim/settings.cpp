// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/settings.h"

#include <cstddef>

#include "port/setting_table.h"
#include "sim/gas_model.h"
#include "sim/skip_on_error.h"

namespace quindara {
namespace {

// The options' rows: the hot wall in K for "50°" … "200°"; the membrane chamber's volume in cm³
// and the membrane's area in cm² for "1 litro" … "5 litri".
const SettingRow& kTemperatures = RowOf(Setting::Temperature);
const SettingRow& kMembranes = RowOf(Setting::Membrane);

bool InTable(const SettingRow& row, int16_t index) {
  return index >= 0 && static_cast<size_t>(index) < row.valueCount;
}

}  // namespace

void ApplyTemperature(SimState& s, int16_t index) {
  const int32_t k = PressureFactor(s);
  if (InTable(kTemperatures, index)) s.THot = kTemperatures.values[index].model;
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
  if (!InTable(kMembranes, index)) return;
  s.MembraneVol = kMembranes.values[index].model;
  s.MembraneArea = kMembranes.values[index].modelArea;
}

}  // namespace quindara
