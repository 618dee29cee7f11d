// SPDX-License-Identifier: GPL-3.0-or-later
// Presets: settings given before the window opens (the page's address, the program's options),
// applied after start-up as the user's clicks, in the order of the table. One table says each
// parameter's name, its allowed values and the control each value clicks (port/setting_table.h);
// the pairs are read from an address or the arguments (run/preset_input.h) and checked against
// it (run/preset_parse.h), both included here for the front ends; this file applies a preset
// and reads the current settings back as an address, and gives the help text.
#pragma once

#include <string>
#include <vector>

#include "port/control.h"
#include "port/setting_table.h"
#include "run/preset_input.h"
#include "run/preset_parse.h"
#include "run/simulator.h"

namespace quindara {

// One step of applying a preset: a control's click, showing the instruments or the values on
// the axes, or the slow motion's divisor (0: none).
struct PresetStep {
  bool showInstruments = false;
  Control control = Control::kCount;
  bool showAxisValues = false;
  int slowMotion = 0;
};
// The clicks a preset makes, in the table's order; Go, when asked for, is the last.
std::vector<PresetStep> PresetSteps(const Preset& preset);
// One step, as the user's click of it would be dispatched (start-up first, if it has not run).
void ApplyPresetStep(Simulator& sim, const PresetStep& step);
// Every step in order. Go runs the loop as its click does, so this returns only when that run
// ends: call it from the window's event handling after start-up, as a click would arrive.
void ApplyPreset(Simulator& sim, const Preset& preset);

// The query that reproduces the current settings ("temperatura=150&membrana=3&..."), without
// the '?': the selected options, the arrow presses since the last setting (within the range),
// the instruments and the axes' values when shown, the slow motion's divisor when slowed, and
// Go when running.
std::string PresetQuery(const Simulator& sim);

// One line per parameter, "  --temperatura GRADI   ...: 50, 100, 150, 200", for --help.
std::string PresetHelp(const std::string& namePrefix);

}  // namespace quindara
