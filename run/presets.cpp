// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/presets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "port/translation.h"
#include "run/axis_values_shown.h"
#include "run/dispatch.h"
#include "run/help_text.h"
#include "run/instruments.h"
#include "run/slow_motion.h"
#include "sim/settings.h"

namespace quindara {
namespace {

// Carries a checked Preset into the simulator and reads the simulator back as a query. PresetSteps
// expands the given rows into steps in table order, and ApplyPresetStep performs one, either as a
// control's click or by a direct call for the instruments, axis values and slow motion.
// PresetQuery goes the other way, from the simulator's state to the names and values of the same
// table. kNone marks a step that clicks nothing.
constexpr Control kNone = Control::kCount;

// The table, in the order the presets are applied: the settings first, as start-up leaves the
// window, then the atmospheric line (which a setting would move back), the instruments, Go.
const std::array<SettingRow, kPresetCount>& kPresets = SettingTable();

// Arrow presses that take the atmospheric line from where the current settings put it to where
// it is now.
int PressesSinceSetting(const SimState& s) {
  // Works on a copy, so finding where the temperature setting puts the line leaves the running
  // state alone.
  SimState settled = s;
  ApplyTemperature(settled, s.TempIndex);
  const double presses = (settled.AtmY - s.AtmY) / RowOf(Setting::Pressure).step;
  // A division by zero or a non-finite position gives no usable count, and is taken as no presses.
  if (!std::isfinite(presses)) return 0;
  // Clamped before the cast, since converting a double outside int's range is undefined. Rounding
  // absorbs small errors left by repeated steps: 2.9999 counts as 3.
  return static_cast<int>(std::nearbyint(std::clamp(presses, -1e6, 1e6)));
}

}  // namespace

std::vector<PresetStep> PresetSteps(const Preset& preset) {
  std::vector<PresetStep> steps;
  for (size_t row = 0; row < kPresetCount; ++row) {
    if (!preset.given[row]) continue;
    const SettingRow& spec = kPresets[row];
    const int value = preset.value[row];
    switch (spec.action) {
      case SettingAction::Option:
      case SettingAction::Start:
        // value is the index ValueOf stored, so it lies within the row's values.
        steps.push_back({false, spec.values[static_cast<size_t>(value)].control});
        break;
      case SettingAction::Presses:
        // One step per press, the sign choosing the arrow: -2 gives two clicks of down, 0 gives no
        // step.
        for (int i = 0; i < std::abs(value); ++i)
          steps.push_back({false, value > 0 ? spec.up : spec.down});
        break;
      case SettingAction::Instruments:
        steps.push_back({true, kNone});
        break;
      case SettingAction::AxisValues:
        steps.push_back({false, kNone, true});
        break;
      case SettingAction::SlowMotion:
        steps.push_back({false, kNone, false, spec.values[static_cast<size_t>(value)].model});
        break;
    }
  }
  return steps;
}

void ApplyPresetStep(Simulator& sim, const PresetStep& step) {
  // Tested for each step, because an earlier one may have ended with the window closed; the
  // remaining steps then do nothing.
  if (sim.closed) return;
  if (step.showInstruments || step.showAxisValues || step.slowMotion != 0) {
    // These steps do not pass through ControlClicked, so start-up is seen to here before anything
    // is shown or slowed.
    if (!sim.started) WindowActivated(sim);
    if (step.showInstruments) ShowInstruments(sim, true);
    if (step.showAxisValues) ShowAxisValues(sim, true);
    if (step.slowMotion != 0) SetSlowMotion(sim, step.slowMotion);
  } else if (step.control != kNone) {
    ControlClicked(sim, step.control);
  }
}

void ApplyPreset(Simulator& sim, const Preset& preset) {
  for (const PresetStep& step : PresetSteps(preset)) ApplyPresetStep(sim, step);
}

std::string PresetQuery(const Simulator& sim) {
  std::string out;
  auto add = [&](const SettingRow& spec, const std::string& value) {
    // Appended piece by piece: GCC 12 at -O3 takes "literal" + std::string for an overlapping
    // copy (-Wrestrict) and the release build stops.
    if (!out.empty()) out += '&';
    out.append(spec.name).append("=").append(value);
  };
  for (const SettingRow& spec : kPresets) {
    switch (spec.action) {
      case SettingAction::Option:
        for (size_t i = 0; i < spec.valueCount; ++i) {
          const Control c = spec.values[i].control;
          // A group with nothing selected holds Control::kCount, which matches no option, so its
          // parameter is left out.
          if (sim.selected[static_cast<size_t>(GroupOf(c))] == c) add(spec, spec.values[i].value);
        }
        break;
      case SettingAction::Presses: {
        // Clamped to the range ValueOf accepts, so the query can be read back; a count of 0 needs
        // no parameter.
        const int presses = std::clamp(PressesSinceSetting(sim.st), spec.minimum, spec.maximum);
        if (presses != 0) add(spec, std::to_string(presses));
        break;
      }
      case SettingAction::Instruments:
        if (sim.instrumentsShown) add(spec, kSwitchOn);
        break;
      case SettingAction::AxisValues:
        if (sim.axisValuesShown) add(spec, kSwitchOn);
        break;
      case SettingAction::SlowMotion:
        for (size_t i = 0; i < spec.valueCount; ++i)
          if (spec.values[i].model == sim.slowMotion) add(spec, spec.values[i].value);
        break;
      case SettingAction::Start:
        // Running alone is not enough: runCounters is null while no continuous run is active.
        if (sim.st.Running && sim.runCounters != nullptr) add(spec, kSwitchOn);
        break;
    }
  }
  return out;
}

std::string PresetHelp(const std::string& namePrefix) {
  std::string out;
  for (const SettingRow& spec : kPresets) {
    std::string head = namePrefix + spec.name;
    if (*spec.valueLabel != '\0') head += std::string(" ") + Translated(spec.valueLabel);
    std::string text = Translated(spec.meaning);
    // A switch needs no value to be on, so its allowed values are left out of the help.
    if (!IsPresetSwitch(spec)) text += ": " + AllowedValues(spec);
    out += HelpEntry(head, text);
  }
  return out;
}

}  // namespace quindara
