// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text: which bytes make one character, how many characters a text has, and a text from
// outside as a message quotes it.
#include "run/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quindara::test {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8Text, SequenceLengthTakesEveryValidFormAtItsBounds) {
  struct Valid {
    const char* bytes;
    size_t length;
  };
  const Valid kValid[] = {
      {"a", 1},
      {"\x7F", 1},
      {"\xC2\x80", 2},          // U+0080, the first of two bytes
      {"\xC3\xA8", 2},          // è
      {"\xDF\xBF", 2},          // U+07FF
      {"\xE0\xA0\x80", 3},      // U+0800, the first of three bytes
      {"\xE2\x82\xAC", 3},      // €
      {"\xED\x9F\xBF", 3},      // U+D7FF, just below the surrogates
      {"\xEE\x80\x80", 3},      // U+E000, just above them
      {"\xF0\x90\x80\x80", 4},  // U+10000, the first of four bytes
      {"\xF0\x9F\x94\xA5", 4},  // 🔥
      {"\xF4\x8F\xBF\xBF", 4},  // U+10FFFF, the last
  };
  for (const Valid& v : kValid) {
    SCOPED_TRACE(v.bytes);
    EXPECT_EQ(Utf8SequenceLength(v.bytes, 0), v.length);
    // The same after other characters, and with more following.
    EXPECT_EQ(Utf8SequenceLength(std::string("x\xC3\xA8") + v.bytes + "y", 3), v.length);
  }
}

TEST(Utf8Text, SequenceLengthRefusesWhatIsNoCharacter) {
  const char* const kInvalid[] = {
      "\x80",  // a continuation byte alone
      "\xBF",
      "\xC0\xAF",          // overlong '/' in two bytes
      "\xC1\xBF",          // overlong U+007F
      "\xE0\x80\xAF",      // overlong '/' in three bytes
      "\xE0\x9F\xBF",      // overlong U+07FF
      "\xED\xA0\x80",      // U+D800, a surrogate
      "\xED\xBF\xBF",      // U+DFFF
      "\xF0\x80\x80\xAF",  // overlong '/' in four bytes
      "\xF0\x8F\xBF\xBF",  // overlong U+FFFF
      "\xF4\x90\x80\x80",  // U+110000, beyond Unicode
      "\xF5\x80\x80\x80",  // a lead byte of no form
      "\xFF",
      "\xC3(",  // a lead byte without its continuation
      "\xE2\x82(",
      "\xF0\x9F\x94(",
  };
  for (const char* bytes : kInvalid) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    EXPECT_EQ(Utf8SequenceLength(bytes, 0), 0u);
  }
  // A sequence cut by the end of the text.
  EXPECT_EQ(Utf8SequenceLength("\xC3", 0), 0u);
  EXPECT_EQ(Utf8SequenceLength("\xE2\x82", 0), 0u);
  EXPECT_EQ(Utf8SequenceLength("a\xF0\x9F\x94", 1), 0u);
}

TEST(Utf8Text, CharactersCountSequencesAndEachByteOfNone) {
  EXPECT_EQ(Utf8Characters(""), 0u);
  EXPECT_EQ(Utf8Characters("abc"), 3u);
  EXPECT_EQ(Utf8Characters("perché"), 6u);
  EXPECT_EQ(Utf8Characters("--temperatura GRADI"), 19u);
  EXPECT_EQ(Utf8Characters("€🔥°"), 3u);
  EXPECT_EQ(Utf8Characters("a\x80\x80z"), 4u);
  EXPECT_EQ(Utf8Characters("\xE2\x82"), 2u);
  EXPECT_EQ(Utf8Characters("\xED\xA0\x80"), 3u);
}

TEST(Utf8Text, QuotedTextKeepsPrintableCharacters) {
  EXPECT_EQ(QuotedText(""), "«»");
  EXPECT_EQ(QuotedText("150°"), "«150°»");
  EXPECT_EQ(QuotedText("--pressione -2"), "«--pressione -2»");
  EXPECT_EQ(QuotedText("€🔥"), "«€🔥»");
}

TEST(Utf8Text, QuotedTextShowsWhatWouldNotShowAsItself) {
  struct Case {
    const char* text;
    const char* quoted;
  };
  const Case cases[] = {
      {"a\nb\tc\x01\x7F", "«aU+000AbU+0009cU+0001U+007F»"},
      // A C1 control would start an escape sequence in a terminal.
      {"\xC2\x9B"
       "31m",
       "«U+009B31m»"},
      // Direction overrides, marks and isolates would turn the message round.
      {"\xE2\x80\xAE.atacifirev", "«U+202E.atacifirev»"},
      {"a\xE2\x80\x8F"
       "b\xE2\x81\xA6"
       "c\xE2\x81\xA9",
       "«aU+200FbU+2066cU+2069»"},
      {"\xD8\x9C", "«U+061C»"},
      // Characters of no width, and the line separator.
      {"x\xE2\x80\x8B"
       "y\xC2\xAD\xEF\xBB\xBF\xE2\x80\xA8",
       "«xU+200ByU+00ADU+FEFFU+2028»"},
      {"\xF3\xA0\x80\x81", "«U+E0001»"},
      // The quotation's own marks cannot end it.
      {"1» e «2", "«1U+00BB e U+00AB2»"},
      // Visible characters stay themselves.
      {"\xC2\xA0\xC2\xB0\xE2\x80\x94", "«\xC2\xA0°—»"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedText(c.text), c.quoted) << c.quoted;
}

TEST(Utf8Text, QuotedTextReplacesInvalidBytes) {
  // One replacement for each byte of no valid sequence, the next character kept.
  EXPECT_EQ(QuotedText("\xC3("), "«" + kReplacement + "(»");
  EXPECT_EQ(QuotedText("\xF0\x9F\x94"), "«" + kReplacement + kReplacement + kReplacement + "»");
  EXPECT_EQ(QuotedText("\xED\xA0\x80z"), "«" + kReplacement + kReplacement + kReplacement + "z»");
  EXPECT_EQ(QuotedText("\xC0\xAF"), "«" + kReplacement + kReplacement + "»");
}

TEST(Utf8Text, QuotedTextStopsAfterItsLengthInCharacters) {
  const std::string ascii(kQuotedLength, 'a');
  EXPECT_EQ(QuotedText(ascii), "«" + ascii + "»");
  EXPECT_EQ(QuotedText(ascii + "b"), "«" + ascii + "…»");
  EXPECT_EQ(QuotedText(ascii + std::string(100000, 'b')), "«" + ascii + "…»");

  // Characters, not bytes: forty è are eighty bytes and still whole.
  std::string accents;
  for (size_t i = 0; i < kQuotedLength; ++i) accents += "è";
  EXPECT_EQ(QuotedText(accents), "«" + accents + "»");
  EXPECT_EQ(QuotedText(accents + "è"), "«" + accents + "…»");

  // A replaced byte is one character too.
  std::string replaced;
  for (size_t i = 0; i < kQuotedLength; ++i) replaced += kReplacement;
  EXPECT_EQ(QuotedText(std::string(kQuotedLength, '\xFF')), "«" + replaced + "»");
  // So is an escape.
  std::string escaped;
  for (size_t i = 0; i < kQuotedLength; ++i) escaped += "U+000A";
  EXPECT_EQ(QuotedText(std::string(kQuotedLength + 1, '\n')), "«" + escaped + "…»");
}

}  // namespace
}  // namespace quindara::test
