// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the gettext template of every catalogue text: msgctxt the text's id, msgid the Italian
// text, a translator's comment with where it appears and how wide it may be, qt-format where
// %1, %2 … are filled in, msgid_plural where a number filled in picks the words. No date and no
// placeholders in the header, so that the same catalogue always gives the same file.
#include <cstdio>
#include <string>

#include "port/catalogue.h"

namespace {

// The text as a po string: quoted, escaped, and split after each line break.
std::string PoString(const char* text) {
  std::string line, out;
  int lines = 0;
  auto flush = [&] {
    out += "\"" + line + "\"\n";
    line.clear();
    ++lines;
  };
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '"') {
      line += '\\';
      line += *p;
    } else if (*p == '\t') {
      line += "\\t";
    } else if (*p == '\n') {
      line += "\\n";
      if (p[1] != '\0') flush();
    } else {
      line += *p;
    }
  }
  flush();
  return lines > 1 ? "\"\"\n" + out : out;
}

bool FillsArguments(const char* text) {
  for (const char* p = text; *p != '\0'; ++p)
    if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') return true;
  return false;
}

}  // namespace

int main() {
  using namespace quindara;
  std::printf(
      "# Quindara's user-visible texts, the template of every language's po file.\n"
      "# Made from the program's catalogue by the build (target pot); not edited by hand.\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Project-Id-Version: quindara\\n\"\n"
      "\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n");
  for (const CatalogueText& t : CatalogueTexts()) {
    std::string comment = t.where;
    comment += t.width > 0 ? "; at most " + std::to_string(t.width) + " px wide at 100 %"
                           : "; it wraps, no width";
    if (t.pluralBy > 0) comment += "; its words follow the number %" + std::to_string(t.pluralBy);
    std::printf("\n#. %s\n", comment.c_str());
    if (FillsArguments(t.text)) std::printf("#, qt-format\n");
    std::printf("msgctxt %s", PoString(t.id.c_str()).c_str());
    std::printf("msgid %s", PoString(t.text).c_str());
    if (t.pluralBy > 0)
      std::printf("msgid_plural %smsgstr[0] \"\"\nmsgstr[1] \"\"\n", PoString(t.text).c_str());
    else
      std::printf("msgstr \"\"\n");
  }
  return 0;
}
