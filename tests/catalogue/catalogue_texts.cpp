// SPDX-License-Identifier: GPL-3.0-or-later
// Prints every text of the catalogue, one a line: its id, a tab, the text with its line breaks
// written as "\n". The check that no front end copies a text reads it. With --manual it prints
// instead what the manual page must name: the desktop's keys and the program's options.
#include <cstdio>
#include <cstring>
#include <string>

#include "port/catalogue.h"

int main(int argc, char** argv) {
  using namespace quindara;
  if (argc > 1 && std::strcmp(argv[1], "--manual") == 0) {
    for (const CommandRow& row : CommandTable())
      if (row.frontEnds != FrontEnds::Page && *row.key != '\0') std::printf("%s\n", row.key);
    for (const SettingRow& row : SettingTable()) std::printf("--%s\n", row.name);
    std::printf("--%s\n", kLanguageParameter);
    return 0;
  }
  for (const CatalogueText& t : CatalogueTexts()) {
    std::string text;
    for (const char* p = t.text; *p != '\0'; ++p)
      text += *p == '\n' ? std::string("\\n") : std::string(1, *p);
    std::printf("%s\t%s\n", t.id.c_str(), text.c_str());
  }
  return 0;
}
