// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in the language's form: the data file's decimal point and the separator that goes
// with it, the readout, the instruments; Italian as it always was.
#include <gtest/gtest.h>

#include <string>

#include "port/translation.h"
#include "run/data_export.h"
#include "run/phase_captions.h"
#include "sim/number_format.h"

namespace quindara {
namespace {

// The language is global state set through SetLanguage, so each test puts Italian back when it
// ends, failed or not; otherwise a later test in the same process would start in the last language
// tried.
class LanguageNumbers : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguage(Language::Italian); }
};

TEST_F(LanguageNumbers, DataFileAndReadoutFollowTheLanguage) {
  DataRecorder r;
  // Chosen to show rounding and padding: 3.36431 is expected with four decimals as 3.3643, 11.4
  // with three as 11.400.
  r.frames.push_back({7, 3.36431, 11.4, -0.5, 0});
  r.revolutions.push_back({300, 10, 10.494});
  struct Case {
    Language language;
    const char* decimal;  // FormatDecimal(1234.5, 2)
    const char* frameRow;
    const char* revolutionRow;
    const char* readout;
  };
  // Where the decimal mark is a comma, fields are split by semicolons and decimals are quoted,
  // while whole numbers stay bare.
  const Case cases[] = {
      {Language::Italian, "1234,50", "7;\"3,3643\";\"11,400\";\"-0,500\";", "1;300;10;\"10,49\"",
       "V 11,4 dm³ · p 12,3 N/cm²"},
      {Language::English, "1234.50", "7,3.3643,11.400,-0.500,", "1,300,10,10.49",
       "V 11.4 dm³ · p 12.3 N/cm²"},
      {Language::German, "1234,50", "7;\"3,3643\";\"11,400\";\"-0,500\";", "1;300;10;\"10,49\"",
       "V 11,4 dm³ · p 12,3 N/cm²"},
      {Language::French, "1234,50", "7;\"3,3643\";\"11,400\";\"-0,500\";", "1;300;10;\"10,49\"",
       "V 11,4 dm³ · p 12,3 N/cm²"},
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    const std::string code = RowOf(c.language).code;
    EXPECT_EQ(FormatDecimal(1234.5, 2), c.decimal) << code;
    // Too large for fixed decimals: the exponent form has no decimal mark, so all four languages
    // agree.
    EXPECT_EQ(FormatDecimal(1e20, 3), "1E+20") << code;
    const std::string csv = DataCsv(r);
    // The line breaks on both sides make this match a whole row, and PhaseCaption is called after
    // SetLanguage so that it is in the same language.
    EXPECT_NE(csv.find(std::string("\r\n") + c.frameRow + PhaseCaption(0) + "\r\n"),
              std::string::npos)
        << code << ": " << csv;
    EXPECT_NE(csv.find(std::string("\r\n") + c.revolutionRow + "\r\n"), std::string::npos)
        << code << ": " << csv;
    EXPECT_EQ(PointReadout(11.43, 12.34), c.readout) << code;
  }
}

TEST_F(LanguageNumbers, InstrumentsKeepTheirPointInItalian) {
  struct Case {
    Language language;
    const char* shown;
  };
  const Case cases[] = {{Language::Italian, "-12.5"},
                        {Language::English, "-12.5"},
                        {Language::German, "-12,5"},
                        {Language::Slovenian, "-12,5"}};
  // The mark is passed in from the language's row, so SetLanguage is not needed here.
  for (const Case& c : cases)
    EXPECT_EQ(FormatGeneral(-12.5, RowOf(c.language).indicatorPoint), c.shown)
        << RowOf(c.language).code;
  // The mark also replaces the point in an exponent form's mantissa.
  EXPECT_EQ(FormatGeneral(1.5e-20, ','), "1,5E-20");
}

}  // namespace
}  // namespace quindara
