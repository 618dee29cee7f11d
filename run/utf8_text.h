// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text counted and quoted by characters: the help wraps its lines by them, and a message
// quotes a text from outside (an address, an argument) by them, whatever bytes it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quindara {

// Length of the valid UTF-8 sequence starting at text[i] (i < text.size()), or 0 where the
// bytes there are no valid sequence: a stray or missing continuation byte, an overlong form, a
// surrogate, a value beyond U+10FFFF.
size_t Utf8SequenceLength(const std::string& text, size_t i);

// Characters, not bytes: each valid sequence is one, and so is each byte of no valid sequence
// (as a quote shows it, one U+FFFD).
size_t Utf8Characters(const std::string& text);

// Whether a character would not show as itself where a text from outside is echoed: the C0 and
// C1 controls and DEL, the marks and overrides of direction and the isolates, the characters
// of no width (spaces, joiners, the soft hyphen, the byte-order mark, variation selectors,
// tags), the line and paragraph separators, the interlinear annotations, and the quotation's
// own marks « and », which inside a value could seem to end it.
bool EchoedAsCode(uint32_t codePoint);

// A text from outside as a message quotes it: «text», valid UTF-8 at most kQuotedLength
// characters long ("…" after them where the text goes on); each character that EchoedAsCode
// names shown as its code ("U+202E"), each byte of no valid sequence as U+FFFD; an escape
// counts as one character.
inline constexpr size_t kQuotedLength = 40;
std::string QuotedText(const std::string& text);

}  // namespace quindara
