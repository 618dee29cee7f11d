// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: what it asks for, the usage errors of both kinds (a stray
// argument, a bad preset) together, and the help naming every option and instrument.
#include "ui/command_line.h"

#include <gtest/gtest.h>

namespace quindara {
namespace {

using A = CommandLine::Action;

TEST(CommandLine, ActionsAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    A action;
    size_t errors;
  };
  const Case cases[] = {
      {{}, A::Run, 0},
      {{"--temperatura", "150", "--avvia"}, A::Run, 0},
      {{"--help"}, A::Help, 0},
      {{"--temperatura", "75", "-h"}, A::Help, 0},
      {{"--version"}, A::Version, 0},
      {{"-v"}, A::Version, 0},
      {{"--temperatura", "75"}, A::UsageError, 1},
      {{"oggi", "--membrana=4", "--strumenti=si"}, A::UsageError, 3},
      {{"--pressione"}, A::UsageError, 1},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.args);
    EXPECT_EQ(line.errors.size(), c.errors) << testing::PrintToString(c.args);
  }
  const CommandLine valid = ParseCommandLine({"--membrana", "5", "--temperatura=200"});
  EXPECT_TRUE(valid.preset.given[0] && valid.preset.given[1]);
  EXPECT_EQ(valid.preset.value[0], 3);  // "200", the fourth value
  EXPECT_EQ(valid.preset.value[1], 3);  // "5"
}

TEST(CommandLine, HelpNamesEveryOptionAndInstrument) {
  const std::string help = HelpText();
  for (const SettingRow& spec : SettingTable())
    EXPECT_NE(help.find(std::string("--") + spec.name), std::string::npos) << spec.name;
  for (const char* word : {"Ctrl+D", "Ctrl+E", "Ctrl+S", "F11", "Ctrl+P", "E :  [J/giro]",
                           "Coppia [Nm]", "N/cm²", "stato 2", "--version"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
  // Lines fit a terminal of 80 columns with room for the cursor: 79 characters, the width the
  // entries wrap at, written out here so that a wider wrap fails.
  size_t start = 0;
  while (start < help.size()) {
    size_t end = help.find('\n', start);
    if (end == std::string::npos) end = help.size();
    const std::string line = help.substr(start, end - start);
    size_t characters = 0;
    for (char ch : line) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    EXPECT_LE(characters, 79u) << line;
    start = end + 1;
  }
}

}  // namespace
}  // namespace quindara
