// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read before any window opens: a preset's options (from the
// core's table), --lingua, --help and --version.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "port/language_table.h"
#include "run/presets.h"

namespace quindara {

// The exit status of a usage error, as command-line programs have it.
inline constexpr int kUsageErrorStatus = 2;

struct CommandLine {
  enum class Action { Run, Help, Version, UsageError };
  Action action = Action::Run;
  Preset preset;
  // --lingua: the language for this run, which the menu's choice kept does not override.
  std::optional<Language> language;
  // Italian, one per refused argument; UsageError when any.
  std::vector<std::string> errors;
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// --help, in Italian: the options with their values, the keys, what each instrument shows.
std::string HelpText();

}  // namespace quindara
