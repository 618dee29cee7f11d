// SPDX-License-Identifier: GPL-3.0-or-later
// Prints every catalogue text as each language other than Italian shows it, for the numbers 1
// and 2: the language's code, the number, the id, the Italian text and the text shown, tab
// separated, line breaks written "\n". translations_read_back.py compares it with po/LL.po.
#include <cstdio>
#include <string>

#include "port/catalogue.h"
#include "port/translation.h"

namespace {

std::string OneLine(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p)
    out += *p == '\n' ? std::string("\\n") : std::string(1, *p);
  return out;
}

}  // namespace

int main() {
  using namespace quindara;
  for (const LanguageRow& language : LanguageTable()) {
    if (!language.listed || language.language == Language::Italian) continue;
    for (const CatalogueText& t : CatalogueTexts())
      for (long long n : {1, 2})
        std::printf("%s\t%lld\t%s\t%s\t%s\n", language.code, n, t.id.c_str(),
                    OneLine(t.text).c_str(),
                    OneLine(TranslatedPluralIn(language.language, t.id, t.text, n)).c_str());
  }
  return 0;
}
