// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/language_option.h"

#include <cctype>

#include "port/catalogue.h"
#include "port/translation.h"
#include "run/help_text.h"
#include "run/utf8_text.h"

namespace quindara {

// Reads the language parameter's value, alone or among a preset's pairs, and words its messages
// and help. ParseLanguage looks the code up and fills in its own message on failure. TakeLanguage
// calls it for each language pair but drops that message, because it also refuses languages whose
// row is not listed and words both refusals the same way.
std::optional<Language> ParseLanguage(const std::string& value, const std::string& prefix,
                                      std::string& error) {
  std::string code;
  // The cast comes first because tolower is undefined for a negative char, which a byte of a UTF-8
  // letter can be.
  for (char c : value) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (const LanguageRow* row = LanguageOfCode(code)) return row->language;
  error = FillText(Tr(Message::PresetBadValue),
                   {QuotedText(value), QuotedText(prefix + kLanguageParameter), LanguageCodes()});
  return std::nullopt;
}

std::string LanguageMissing(const std::string& prefix) {
  return FillText(Tr(Message::PresetMissing),
                  {QuotedText(prefix + kLanguageParameter), LanguageCodes()});
}

std::optional<Language> TakeLanguage(PresetPairs& pairs, std::vector<std::string>& errors) {
  std::optional<Language> language;
  PresetPairs others;
  for (auto& pair : pairs) {
    if (pair.first != kLanguageParameter) {
      // Moved out, so pairs holds unspecified strings until the assignment after the loop puts the
      // kept ones back in their order.
      others.push_back(std::move(pair));
      continue;
    }
    std::string error;
    const std::optional<Language> given = ParseLanguage(pair.second, "", error);
    // given is tested first since RowOf needs a language; a refused value leaves an earlier valid
    // one in place.
    if (given && RowOf(*given).listed)
      language = given;
    else  // the page has no pseudo-language
      errors.push_back(
          FillText(Tr(Message::PresetBadValue),
                   {QuotedText(pair.second), QuotedText(kLanguageParameter), LanguageCodes()}));
  }
  pairs = std::move(others);
  return language;
}

std::string LanguageHelp(const std::string& prefix) {
  return HelpEntry(prefix + kLanguageParameter + " " + Tr(Message::HelpLanguageValue),
                   FillText(Tr(Message::HelpLanguage), {LanguageCodes()}));
}

}  // namespace quindara
