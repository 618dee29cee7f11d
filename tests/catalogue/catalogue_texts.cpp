// SPDX-License-Identifier: GPL-3.0-or-later
// Prints every text of the catalogue, one a line: its id, a tab, the text with its line breaks
// written as "\n". The check that no front end copies a text reads it.
#include <cstdio>
#include <string>

#include "port/catalogue.h"

int main() {
  for (const quindara::CatalogueText& t : quindara::CatalogueTexts()) {
    std::string text;
    for (const char* p = t.text; *p != '\0'; ++p)
      text += *p == '\n' ? std::string("\\n") : std::string(1, *p);
    std::printf("%s\t%s\n", t.id.c_str(), text.c_str());
  }
  return 0;
}
