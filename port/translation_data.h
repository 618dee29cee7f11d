// SPDX-License-Identifier: GPL-3.0-or-later
// The translations as the build makes them from po/LL.po (po/po_table.py): for each language
// its entries, sorted by catalogue id. Read through port/translation.h only.
#pragma once

#include <cstddef>

namespace quindara {

struct TranslationEntry {
  const char* id;        // the catalogue id, the po file's msgctxt
  const char* italian;   // the text it translates, the msgid
  const char* forms[4];  // msgstr, or msgstr[0..3] by the language's plural rule
  int formCount;
};

struct TranslationCatalogue {
  const char* code;  // "de", from po/de.po
  const TranslationEntry* entries;
  size_t count;
};

extern const TranslationCatalogue kTranslationCatalogues[];
extern const size_t kTranslationCatalogueCount;

}  // namespace quindara
