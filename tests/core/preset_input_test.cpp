// SPDX-License-Identifier: GPL-3.0-or-later
// A preset's input: an address's query and the program's arguments, each read as pairs.
#include "run/preset_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "port/catalogue.h"
#include "run/utf8_text.h"

namespace quindara::test {
namespace {

bool Contains(const std::string& text, const std::string& word) {
  return text.find(word) != std::string::npos;
}

TEST(PresetInput, QuerySplitsAtAmpersandsAndTheFirstEquals) {
  EXPECT_EQ(PairsFromQuery("temperatura=150&avvia=1"),
            (PresetPairs{{"temperatura", "150"}, {"avvia", "1"}}));
  // The '?' is optional; a second one is part of the name.
  EXPECT_EQ(PairsFromQuery("?temperatura=150"), (PresetPairs{{"temperatura", "150"}}));
  EXPECT_EQ(PairsFromQuery("??a=1"), (PresetPairs{{"?a", "1"}}));
  // Empty parts stay, as empty pairs, for the parser to skip.
  EXPECT_EQ(PairsFromQuery(""), (PresetPairs{{"", ""}}));
  EXPECT_EQ(PairsFromQuery("?"), (PresetPairs{{"", ""}}));
  EXPECT_EQ(PairsFromQuery("a=1&&b=2&"), (PresetPairs{{"a", "1"}, {"", ""}, {"b", "2"}, {"", ""}}));
  // A name alone has an empty value; a later '=' is the value's.
  EXPECT_EQ(PairsFromQuery("strumenti&a=b=c&=5"),
            (PresetPairs{{"strumenti", ""}, {"a", "b=c"}, {"", "5"}}));
}

TEST(PresetInput, QueryDecodesPlusAndPercentAfterSplitting) {
  EXPECT_EQ(PairsFromQuery("a+b=c+d"), (PresetPairs{{"a b", "c d"}}));
  EXPECT_EQ(PairsFromQuery("pressione=%2B20&x=%c3%A8"),
            (PresetPairs{{"pressione", "+20"}, {"x", "è"}}));
  // Decoded '&' and '=' split nothing: the address was split before.
  EXPECT_EQ(PairsFromQuery("a%3D1=2%261"), (PresetPairs{{"a=1", "2&1"}}));
  EXPECT_EQ(PairsFromQuery("x=%25"), (PresetPairs{{"x", "%"}}));
  EXPECT_EQ(PairsFromQuery("x=%00"), (PresetPairs{{"x", std::string(1, '\0')}}));
  // What does not decode is kept as it is.
  EXPECT_EQ(PairsFromQuery("x=%&y=%2&z=%zz&w=%4g&v=%%41"),
            (PresetPairs{{"x", "%"}, {"y", "%2"}, {"z", "%zz"}, {"w", "%4g"}, {"v", "%A"}}));
}

TEST(PresetInput, ArgumentsTakeSeparateAndJoinedValuesAndSwitches) {
  std::vector<std::string> errors;
  const PresetPairs pairs =
      PairsFromArguments({"--temperatura", "150", "--membrana=3", "--meccanismo", "lineare",
                          "--pressione", "-2", "--strumenti", "--avvia"},
                         errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(pairs, (PresetPairs{{"temperatura", "150"},
                                {"membrana", "3"},
                                {"meccanismo", "lineare"},
                                {"pressione", "-2"},
                                {"strumenti", "1"},
                                {"avvia", "1"}}));
  EXPECT_TRUE(ParsePreset(pairs, "--").errors.empty());

  // A stray word, an option without its value, an unknown option: each named.
  errors.clear();
  const PresetPairs bad = PairsFromArguments({"150", "--colore", "--temperatura"}, errors);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(Contains(errors[0], "«150»")) << errors[0];
  EXPECT_TRUE(Contains(errors[1], "«--temperatura»")) << errors[1];
  EXPECT_TRUE(Contains(errors[1], "50, 100, 150, 200")) << errors[1];
  const PresetParse parse = ParsePreset(bad, "--");
  ASSERT_EQ(parse.errors.size(), 1u);
  EXPECT_TRUE(Contains(parse.errors[0], "«--colore»")) << parse.errors[0];
  EXPECT_TRUE(parse.preset.Empty());
}

TEST(PresetInput, ArgumentsKeepTheirValuesAsGiven) {
  std::vector<std::string> errors;
  // An option's value is the next argument whatever it is; a joined value is never decoded; a
  // switch given a value keeps it, for the parser to check.
  EXPECT_EQ(
      PairsFromArguments({"--pressione", "--avvia", "--x=%2B1+", "--avvia=0", "--=5"}, errors),
      (PresetPairs{{"pressione", "--avvia"}, {"x", "%2B1+"}, {"avvia", "0"}, {"", "5"}}));
  EXPECT_TRUE(errors.empty());
}

TEST(PresetInput, SwitchesAndUnknownNamesTakeTheValueThatFollowsThem) {
  const struct {
    std::vector<std::string> args;
    PresetPairs pairs;
  } cases[] = {
      // A switch given 1 as the address's "strumenti=1" is; another value is the parser's to
      // refuse; an option after it is none of its.
      {{"--strumenti", "1", "--avvia", "1"}, {{"strumenti", "1"}, {"avvia", "1"}}},
      {{"--avvia", "0"}, {{"avvia", "0"}}},
      {{"--strumenti", "-2"}, {{"strumenti", "-2"}}},
      {{"--strumenti", "--avvia"}, {{"strumenti", "1"}, {"avvia", "1"}}},
      {{"--avvia", "--pressione=3"}, {{"avvia", "1"}, {"pressione", "3"}}},
      // An unknown name takes its value, which then is no stray word of its own.
      {{"--temperature", "100"}, {{"temperature", "100"}}},
      {{"--colore", "--avvia"}, {{"colore", ""}, {"avvia", "1"}}},
      {{"--colore"}, {{"colore", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string> errors;
    EXPECT_EQ(PairsFromArguments(c.args, errors), c.pairs);
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
  }
}

TEST(PresetInput, ArgumentsThatAreNoOptionGetTheirMessage) {
  std::vector<std::string> errors;
  // Nor does "--=" (the parser would skip its empty pair).
  const std::vector<std::string> strays = {"", "-", "--", "-t", "temperatura=150", "—avvia", "--="};
  EXPECT_TRUE(PairsFromArguments(strays, errors).empty());
  ASSERT_EQ(errors.size(), strays.size());
  for (size_t i = 0; i < strays.size(); ++i)
    EXPECT_EQ(errors[i],
              FillText(Text(Message::PresetArgument), {QuotedText(strays[i]), PresetNames("--")}));

  // An option missing its value at the end names the option and its values.
  errors.clear();
  EXPECT_TRUE(PairsFromArguments({"--membrana"}, errors).empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            FillText(Text(Message::PresetMissing),
                     {QuotedText("--membrana"), AllowedValues(RowOf(Setting::Membrane))}));
  EXPECT_TRUE(Contains(errors[0], "1, 2, 3, 5")) << errors[0];
}

TEST(PresetInput, ArgumentsMessagesStopAfterTheFirstAndCountTheRest) {
  std::vector<std::string> errors;
  const std::vector<std::string> strays(50000, "x");
  EXPECT_TRUE(PairsFromArguments(strays, errors).empty());
  ASSERT_EQ(errors.size(), kMaxPresetMessages + 1);
  EXPECT_EQ(errors.back(),
            FillText(Text(Message::ArgumentsMore), {std::to_string(50000 - kMaxPresetMessages)}));
}

}  // namespace
}  // namespace quindara::test
