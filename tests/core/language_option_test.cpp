// SPDX-License-Identifier: GPL-3.0-or-later
// The language as a preset: its value read in any case, the last valid one kept, the presets'
// message for a value not allowed, the other pairs left to the presets.
#include "run/language_option.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "run/preset_input.h"

namespace quindara {
namespace {

TEST(LanguageOption, TheAddressLanguageTakenOutOfThePreset) {
  struct Case {
    const char* query;
    std::optional<Language> language;
    std::vector<std::string> errors;
    size_t othersLeft;
  };
  const std::string bad =
      "Valore «%s» non valido per «lingua»: valori ammessi: it, en, de, sl, fr.";
  auto badValue = [&](const std::string& v) {
    return bad.substr(0, bad.find("%s")) + v + bad.substr(bad.find("%s") + 2);
  };
  const Case cases[] = {
      {"temperatura=150", std::nullopt, {}, 1},
      {"lingua=de&temperatura=150", Language::German, {}, 1},
      {"lingua=EN", Language::English, {}, 0},
      {"lingua=fr&lingua=es&avvia=1", Language::French, {badValue("es")}, 1},
      {"lingua=es&lingua=sl", Language::Slovenian, {badValue("es")}, 0},
      // The page has no pseudo-language.
      {"lingua=xx", std::nullopt, {badValue("xx")}, 0},
      {"lingua=", std::nullopt, {badValue("")}, 0},
  };
  for (const Case& c : cases) {
    PresetPairs pairs = PairsFromQuery(c.query);
    std::vector<std::string> errors;
    EXPECT_EQ(TakeLanguage(pairs, errors), c.language) << c.query;
    EXPECT_EQ(errors, c.errors) << c.query;
    EXPECT_EQ(pairs.size(), c.othersLeft) << c.query;
    for (const auto& pair : pairs) EXPECT_NE(pair.first, kLanguageParameter) << c.query;
  }
}

TEST(LanguageOption, TheProgramsOptionTakesThePseudoLanguage) {
  std::string error;
  EXPECT_EQ(ParseLanguage("XX", "--", error), Language::Pseudo);
  EXPECT_EQ(error, "");
  EXPECT_EQ(ParseLanguage("italiano", "--", error), std::nullopt);
  EXPECT_EQ(error,
            "Valore «italiano» non valido per «--lingua»: valori ammessi: it, en, de, sl, fr.");
}

}  // namespace
}  // namespace quindara
