// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks, one row each: the code of `--lingua` and of the page's
// `lingua=`, the name its menu shows (in that language), how it writes a decimal number, which
// rule picks a plural form, and the name of Qt's own translation of its dialogs. Italian is the
// catalogue's own language; the others come from po/LL.po. The pseudo-language, longer texts
// with accents made from the Italian ones, is accepted for the tests and listed nowhere.
#pragma once

#include <array>
#include <cstddef>

namespace quindara {

enum class Language { Italian, English, German, Slovenian, French, Pseudo };
inline constexpr size_t kLanguageCount = 6;

enum class PluralRule {
  OneOther,      // 1, then every other number: Italian, English, German
  ZeroOneOther,  // 0 and 1, then the rest: French
  Slovenian,     // …01, …02, …03 and …04, the rest
};

struct LanguageRow {
  Language language;
  const char* code;     // "en": `--lingua en`, `lingua=en`, po/en.po
  const char* name;     // "English", in the language itself
  char decimalPoint;    // in the data file and the readout; the file's separator follows: ';', ','
  char indicatorPoint;  // in the instruments, where Italian keeps the original's '.'
  PluralRule plural;
  const char* qtTranslation;  // "qtbase_de": Qt's dialogs in it
  bool listed;                // offered by the menus and the help
};

namespace language_rows {
// clang-format off
inline constexpr std::array<LanguageRow, kLanguageCount> kRows = {{
    {Language::Italian,   "it", "Italiano",    ',', '.', PluralRule::OneOther,     "qtbase_it", true},
    {Language::English,   "en", "English",     '.', '.', PluralRule::OneOther,     "qtbase_en", true},
    {Language::German,    "de", "Deutsch",     ',', ',', PluralRule::OneOther,     "qtbase_de", true},
    {Language::Slovenian, "sl", "Slovenščina", ',', ',', PluralRule::Slovenian,    "qt_sl",     true},
    {Language::French,    "fr", "Français",    ',', ',', PluralRule::ZeroOneOther, "qtbase_fr", true},
    {Language::Pseudo,    "xx", "Pseudo",      ',', ',', PluralRule::OneOther,     "qtbase_it", false},
}};
// clang-format on
}  // namespace language_rows

// The parameter that chooses one: `--lingua de`, `lingua=de` in the page's address.
inline constexpr char kLanguageParameter[] = "lingua";

inline constexpr const std::array<LanguageRow, kLanguageCount>& LanguageTable() {
  return language_rows::kRows;
}
inline constexpr const LanguageRow& RowOf(Language language) {
  return language_rows::kRows[static_cast<size_t>(language)];
}

}  // namespace quindara
