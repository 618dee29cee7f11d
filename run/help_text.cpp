// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/help_text.h"

namespace quindara {
namespace {

// Characters, not bytes, of UTF-8 text.
size_t Characters(const std::string& text) {
  // Continuation bytes have the form 10xxxxxx and are skipped, so "cm³" counts as 3 although it
  // takes 4 bytes.
  size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string HelpEntry(const std::string& head, const std::string& text) {
  std::string out = "  " + head;
  size_t column = Characters(out);
  const std::string indent(kHelpTextColumn, ' ');
  // At least two spaces must separate head and text. With its two leading spaces, a head of 20
  // characters ends at column 22 and still fits; one of 21 ends at 23 and sends the text to the
  // next line.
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
    const size_t length = Characters(word);
    // From column 24 to the width of 79 a line holds 55 characters. A longer word is never split:
    // at the start of a line this test is skipped, so the word overruns the width.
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
