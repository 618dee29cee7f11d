// SPDX-License-Identifier: GPL-3.0-or-later
// A preset's parameters, given as name and value pairs, checked against the setting table
// (port/setting_table.h): what is valid is kept, what is not gets its Italian message naming
// it, its value and the allowed values. The names and values the messages and the help give.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "port/setting_table.h"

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
// Values are read in any case ("Lineare"); an unknown name close to a known one (at most two
// edits away, or the start of just one) is told which it was probably meant to be.
// namePrefix is put before the names in the messages ("--" for the program's options).
PresetParse ParsePreset(const PresetPairs& pairs, const std::string& namePrefix = "");

// The row of a parameter's name, or kPresetCount.
size_t PresetRowOf(const std::string& name);
// A switch is on by being given ("avvia=1", "--avvia"): the instruments, the axes' values, Go.
bool IsPresetSwitch(const SettingRow& spec);
// Every parameter's name, prefixed, as the messages list them: "--temperatura, --membrana, ...".
std::string PresetNames(const std::string& prefix);
// The allowed values of a row, as the messages and the help give them.
std::string AllowedValues(const SettingRow& spec);

}  // namespace quindara
