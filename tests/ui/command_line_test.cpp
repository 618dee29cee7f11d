// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: what it asks for, the usage errors of both kinds (a stray
// argument, a bad preset) together, and the help naming every option and instrument.
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include "port/catalogue.h"
#include "run/preset_parse.h"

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

// What a teacher may type, and the one message it gets (or the preset it gives).
TEST(CommandLine, MistypedOptionsGetTheOneMessageThatHelps) {
  const std::string names = PresetNames("--");
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {{"--temperature", "100"},
       {FillText(Text(Message::PresetUnknownNear), {"«--temperature»", "«--temperatura»", names})}},
      {{"--membrna=2", "--avvia"},
       {FillText(Text(Message::PresetUnknownNear), {"«--membrna»", "«--membrana»", names})}},
      {{"--help=1"}, {FillText(Text(Message::OptionTakesNoValue), {"«--help»"})}},
      {{"--version=", "--avvia"}, {FillText(Text(Message::OptionTakesNoValue), {"«--version»"})}},
      {{"--avvia", "si"},
       {FillText(Text(Message::PresetBadValue),
                 {"«si»", "«--avvia»", AllowedValues(RowOf(Setting::Start))})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, A::UsageError);
    EXPECT_EQ(line.errors, c.errors);
  }

  // Values as the buttons write them, switches given 1.
  const CommandLine line =
      ParseCommandLine({"--meccanismo", "Lineare", "--strumenti", "1", "--avvia", "1"});
  EXPECT_EQ(line.action, A::Run) << testing::PrintToString(line.errors);
  const auto given = [&](Setting s) { return line.preset.given[static_cast<size_t>(s)]; };
  EXPECT_TRUE(given(Setting::Linkage) && given(Setting::Instruments) && given(Setting::Start));
  EXPECT_EQ(line.preset.value[static_cast<size_t>(Setting::Linkage)], 1);  // "lineare"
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
