// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <algorithm>

#include "port/catalogue.h"
#include "port/command_table.h"
#include "port/message_table.h"
#include "port/translation.h"
#include "run/help_text.h"
#include "run/instruments.h"
#include "run/language_option.h"
#include "run/utf8_text.h"

namespace quindara {

// Reads the arguments in passes: the language option is taken out first, help and version are
// looked for in what is left, and the rest goes to the preset parser. Errors from the passes
// gather in one list. A help or version request returns before that list is checked, so a refused
// language value stays in it without changing the action. HelpText builds its text from the
// option, command and instrument tables.
CommandLine ParseCommandLine(const std::vector<std::string>& all) {
  CommandLine line;
  // --lingua first: --help is written in it. Its value is the next argument, whatever it starts
  // with, as a preset's.
  std::vector<std::string> args;
  const std::string languageOption = std::string("--") + kLanguageParameter;
  for (size_t i = 0; i < all.size(); ++i) {
    // Without an '=', find gives npos and the name is the whole argument, so comparing the two
    // tells "--lingua=x" from "--lingua x". A repeated option overwrites the earlier language.
    const std::string name = all[i].substr(0, all[i].find('='));
    if (name != languageOption) {
      args.push_back(all[i]);
      continue;
    }
    std::string error;
    if (name != all[i])
      line.language = ParseLanguage(all[i].substr(name.size() + 1), "--", error);
    else if (i + 1 < all.size())
      line.language = ParseLanguage(all[++i], "--", error);
    else
      error = LanguageMissing("--");
    if (!error.empty()) line.errors.push_back(error);
  }
  auto given = [&](const char* a, const char* b) {
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& arg) { return arg == a || arg == b; });
  };
  // Only exact matches count, at any position, so help wins over version and over faulty preset
  // options.
  if (given("--help", "-h")) {
    line.action = CommandLine::Action::Help;
    return line;
  }
  if (given("--version", "-v")) {
    line.action = CommandLine::Action::Version;
    return line;
  }
  // --help and --version take no value: "--help=1" is told so, not taken for a preset.
  std::vector<std::string> presetArgs;
  for (const std::string& arg : args) {
    const std::string name = arg.substr(0, arg.find('='));
    if (name != arg && (name == "--help" || name == "--version"))
      line.errors.push_back(FillText(Tr(Message::OptionTakesNoValue), {QuotedText(name)}));
    else
      presetArgs.push_back(arg);
  }
  const PresetPairs pairs = PairsFromArguments(presetArgs, line.errors);
  PresetParse parse = ParsePreset(pairs, "--");
  line.preset = parse.preset;
  line.errors.insert(line.errors.end(), parse.errors.begin(), parse.errors.end());
  // The preset is filled in even when arguments were refused, so the action must be checked before
  // it is used.
  if (!line.errors.empty()) line.action = CommandLine::Action::UsageError;
  return line;
}

std::string HelpText() {
  std::string out = std::string(Tr(Message::HelpUsage)) + "\n" + Tr(Message::HelpAbout) + "\n\n" +
                    Tr(Message::HelpOptions) + "\n" + PresetHelp("--") + LanguageHelp("--") +
                    HelpEntry("-h, --help", Tr(Message::HelpHelp)) +
                    HelpEntry("-v, --version", Tr(Message::HelpVersion)) + "\n" +
                    Tr(Message::HelpKeys) + "\n";
  // Rows for the page alone or with empty helpKeys are left out. A row without a key has its
  // helpKeys translated under its id; otherwise they are printed as they stand.
  for (const CommandRow& row : CommandTable())
    if (row.frontEnds != FrontEnds::Page && *row.helpKeys != '\0')
      out += HelpEntry(*row.key == '\0'
                           ? Translated(std::string("comando.") + row.id + ".tasti", row.helpKeys)
                           : row.helpKeys,
                       Translated(row.help));
  return out + "\n" + Tr(Message::HelpInstruments) + "\n" + InstrumentsHelp();
}

}  // namespace quindara
