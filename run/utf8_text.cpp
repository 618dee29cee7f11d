// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/utf8_text.h"

#include <cstdint>

#include "port/catalogue.h"

namespace quindara {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Bytes a step over text[i] takes: its sequence, or the one byte of no valid sequence.
size_t CharacterBytes(const std::string& text, size_t i) {
  const size_t n = Utf8SequenceLength(text, i);
  return n == 0 ? 1 : n;
}

}  // namespace

size_t Utf8SequenceLength(const std::string& text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  size_t n = 0;
  uint32_t cp = 0;
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  if (i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

size_t Utf8Characters(const std::string& text) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); i += CharacterBytes(text, i)) ++characters;
  return characters;
}

std::string QuotedText(const std::string& text) {
  std::string out;
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); i += CharacterBytes(text, i)) {
    if (characters == kQuotedLength) {
      out += "…";
      break;
    }
    const size_t n = Utf8SequenceLength(text, i);
    const auto b = static_cast<unsigned char>(text[i]);
    if (n == 0 || b < 0x20 || b == 0x7F)
      out += kReplacement;
    else
      out.append(text, i, n);
    ++characters;
  }
  return FillText(Text(Message::Quoted), {out});
}

}  // namespace quindara
