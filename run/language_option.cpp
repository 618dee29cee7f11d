// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/language_option.h"

#include <cctype>

#include "port/catalogue.h"
#include "port/translation.h"
#include "run/help_text.h"
#include "run/utf8_text.h"

namespace quindara {

std::optional<Language> ParseLanguage(const std::string& value, const std::string& prefix,
                                      std::string& error) {
  std::string code;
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

std::string LanguageHelp(const std::string& prefix) {
  return HelpEntry(prefix + kLanguageParameter + " " + Tr(Message::HelpLanguageValue),
                   FillText(Tr(Message::HelpLanguage), {LanguageCodes()}));
}

}  // namespace quindara
