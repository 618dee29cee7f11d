// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/utf8_text.h"

#include <cstdint>
#include <cstdio>

#include "port/catalogue.h"
#include "port/translation.h"

namespace quindara {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The code point of the valid sequence of n bytes at text[i].
uint32_t CodePoint(const std::string& text, size_t i, size_t n) {
  static constexpr unsigned char kLead[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  uint32_t cp = static_cast<unsigned char>(text[i]) & kLead[n];
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  return cp;
}

std::string Code(uint32_t codePoint) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
  return code;
}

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

bool EchoedAsCode(uint32_t cp) {
  struct Range {
    uint32_t first, last;
  };
  static constexpr Range kRanges[] = {
      {0x0000, 0x001F},    // C0 controls
      {0x007F, 0x009F},    // DEL and the C1 controls
      {0x00AB, 0x00AB},    // «
      {0x00AD, 0x00AD},    // soft hyphen
      {0x00BB, 0x00BB},    // »
      {0x034F, 0x034F},    // combining grapheme joiner
      {0x061C, 0x061C},    // Arabic letter mark
      {0x115F, 0x1160},    // Hangul fillers
      {0x17B4, 0x17B5},    // Khmer inherent vowels
      {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
      {0x200B, 0x200F},    // zero-width space, joiners, direction marks
      {0x2028, 0x202E},    // line and paragraph separators, embeddings, overrides
      {0x2060, 0x206F},    // word joiner, invisible operators, isolates, deprecated formats
      {0x3164, 0x3164},    // Hangul filler
      {0xFE00, 0xFE0F},    // variation selectors
      {0xFEFF, 0xFEFF},    // byte-order mark
      {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
      {0xFFF0, 0xFFFB},    // interlinear annotations
      {0x1BCA0, 0x1BCA3},  // shorthand format controls
      {0x1D173, 0x1D17A},  // musical format controls
      {0xE0000, 0xE0FFF},  // tags, variation selectors supplement
  };
  for (const Range& r : kRanges)
    if (cp >= r.first && cp <= r.last) return true;
  return false;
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
    if (n == 0) {
      out += kReplacement;
    } else if (const uint32_t cp = CodePoint(text, i, n); EchoedAsCode(cp)) {
      out += Code(cp);
    } else {
      out.append(text, i, n);
    }
    ++characters;
  }
  return FillText(Tr(Message::Quoted), {out});
}

}  // namespace quindara
