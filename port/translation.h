// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's texts in the language chosen: one language for the whole program, Italian
// unless another is chosen before the window is built. A text is looked up by its catalogue id
// in the table the build makes from po/LL.po; Italian, and any text a language's catalogue
// lacks (or translated from another Italian text), is the catalogue's own text, the very
// pointer it was given.
#pragma once

#include <string>
#include <string_view>

#include "port/control.h"
#include "port/language_table.h"
#include "port/message_table.h"

namespace quindara {

void SetLanguage(Language language);
Language CurrentLanguage();
const LanguageRow& CurrentLanguageRow();
// The language of a code ("de"), the pseudo-language's too; nullptr for none.
const LanguageRow* LanguageOfCode(std::string_view code);
// The codes of the languages offered, as the help and the messages list them: "it, en, …".
std::string LanguageCodes();

// The text of a catalogue id in the current language, or in the one given.
const char* Translated(std::string_view id, const char* italian);
const char* TranslatedIn(Language language, std::string_view id, const char* italian);
// The form for the number n of a text whose words depend on it.
const char* TranslatedPlural(std::string_view id, const char* italian, long long n);
const char* TranslatedPluralIn(Language language, std::string_view id, const char* italian,
                               long long n);
// A text taken from a row of the catalogue, found by the row's pointer (CatalogueTexts gives
// each its id); a text that is no row's is returned as it is.
const char* Translated(const char* catalogueText);

// The message in the current language.
const char* Tr(Message message);
const char* TrPlural(Message message, long long n);
// A control's caption in the current language.
const char* CaptionOf(Control control);

// Which plural form of a rule a number takes.
int PluralForm(PluralRule rule, long long n);
// The pseudo-language's text of an Italian one: half as long again, its letters accented, the
// %N, line breaks and non-ASCII characters kept.
std::string PseudoText(const char* italian);

}  // namespace quindara
