// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <algorithm>

#include "port/command_table.h"
#include "port/message_table.h"
#include "run/help_text.h"
#include "run/instruments.h"

namespace quindara {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  auto given = [&](const char* a, const char* b) {
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& arg) { return arg == a || arg == b; });
  };
  if (given("--help", "-h")) {
    line.action = CommandLine::Action::Help;
    return line;
  }
  if (given("--version", "-v")) {
    line.action = CommandLine::Action::Version;
    return line;
  }
  const PresetPairs pairs = PairsFromArguments(args, line.errors);
  PresetParse parse = ParsePreset(pairs, "--");
  line.preset = parse.preset;
  line.errors.insert(line.errors.end(), parse.errors.begin(), parse.errors.end());
  if (!line.errors.empty()) line.action = CommandLine::Action::UsageError;
  return line;
}

std::string HelpText() {
  std::string out = std::string(Text(Message::HelpUsage)) + "\n" + Text(Message::HelpAbout) +
                    "\n\n" + Text(Message::HelpOptions) + "\n" + PresetHelp("--") +
                    HelpEntry("-h, --help", Text(Message::HelpHelp)) +
                    HelpEntry("-v, --version", Text(Message::HelpVersion)) + "\n" +
                    Text(Message::HelpKeys) + "\n";
  for (const CommandRow& row : CommandTable())
    if (row.frontEnds != FrontEnds::Page && *row.helpKeys != '\0')
      out += HelpEntry(row.helpKeys, row.help);
  return out + "\n" + Text(Message::HelpInstruments) + "\n" + InstrumentsHelp();
}

}  // namespace quindara
