// SPDX-License-Identifier: GPL-3.0-or-later
// Presets: settings given before the window opens (the page's address, the program's options),
// applied after start-up as the user's clicks, in the order of the table. One table says each
// parameter's name, its allowed values and the control each value clicks (port/setting_table.h);
// the parser, the messages, the help text and the address of the current settings all read it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "port/control.h"
#include "port/setting_table.h"
#include "run/simulator.h"

namespace quindara {

// The presets are the rows of the setting table, in its order.
inline constexpr size_t kPresetCount = kSettingCount;

// A preset as given: for each row of the table, whether it was given and its value (the index
// of the choice, or the number of presses).
struct Preset {
  std::array<bool, kPresetCount> given{};
  std::array<int, kPresetCount> value{};
  bool Empty() const;
};

using PresetPairs = std::vector<std::pair<std::string, std::string>>;

struct PresetParse {
  Preset preset;
  // One Italian message per refused parameter, naming it, its value and the allowed values;
  // after kMaxPresetMessages the rest are counted in one last message.
  std::vector<std::string> errors;
};
inline constexpr size_t kMaxPresetMessages = 8;

// Validates the pairs. A valid parameter is kept whatever else is refused; a repeated one takes
// its last valid value; a pair with neither name nor value (as "a=1&&b=2" leaves) is skipped.
// namePrefix is put before the names in the messages ("--" for the program's options).
PresetParse ParsePreset(const PresetPairs& pairs, const std::string& namePrefix = "");

// An address's query ("?temperatura=150&avvia=1", the '?' optional) as pairs: split at '&',
// each at its first '=', '+' and %XX decoded. Anything undecodable is kept as it is.
PresetPairs PairsFromQuery(const std::string& query);
// The program's arguments after its name: "--name value", "--name=value", and "--name" alone
// for a switch. An argument that is none of these gets its message in errors.
PresetPairs PairsFromArguments(const std::vector<std::string>& args,
                               std::vector<std::string>& errors);

// One step of applying a preset: a control's click, or showing the instruments.
struct PresetStep {
  bool showInstruments = false;
  Control control = Control::kCount;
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
// the instruments when shown and Go when running.
std::string PresetQuery(const Simulator& sim);

// One line per parameter, "  --temperatura GRADI   ...: 50, 100, 150, 200", for --help.
std::string PresetHelp(const std::string& namePrefix);
// The allowed values of a row, as the messages and the help give them.
std::string AllowedValues(const SettingRow& spec);

}  // namespace quindara
