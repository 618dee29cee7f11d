// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/help_text.h"

#include "run/utf8_text.h"

namespace quindara {

// Builds the entry in one pass, appending text word by word and tracking the column in characters,
// not bytes, so accented letters don't upset the alignment.
std::string HelpEntry(const std::string& head, const std::string& text) {
  std::string out = "  " + head;
  size_t column = Utf8Characters(out);
  const std::string indent(kHelpTextColumn, ' ');
  // Keeps at least two spaces after the head: one of 20 characters ends at column 22 and still
  // fits, one of 21 sends the text down.
  if (column + 1 >= kHelpTextColumn) {
    out += "\n" + indent;
  } else {
    out.append(kHelpTextColumn - column, ' ');
  }
  column = kHelpTextColumn;
  bool lineStart = true;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const size_t length = Utf8Characters(word);
    // A word too long for a whole line is not split and runs past the width.
    if (!lineStart && column + 1 + length > kHelpLineWidth) {
      out += "\n" + indent;
      column = kHelpTextColumn;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += length;
    lineStart = false;
    start = end + 1;
  }
  return out + "\n";
}

}  // namespace quindara
