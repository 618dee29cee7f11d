// SPDX-License-Identifier: GPL-3.0-or-later
// The number formats of the indicators.
#include "sim/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace quindara::test {
namespace {

struct GeneralCase {
  double value;
  const char* expected;
};

TEST(FormatGeneral, WritesTheShortestFormOfFifteenSignificantDigits) {
  const GeneralCase cases[] = {
      // Whole numbers, as the volume and force indicators show them.
      {0.0, "0"},
      {1000.0, "1000"},
      {-396.0, "-396"},
      {456.0, "456"},
      {-4000.0, "-4000"},
      // Two decimals at most for the gauge pressure, three for the stroke.
      {-0.99, "-0.99"},
      {1.14, "1.14"},
      {1.75, "1.75"},
      {-1.75, "-1.75"},
      {-10.0, "-10"},
      // Binary noise below the fifteenth digit disappears.
      {0.1 + 0.2, "0.3"},
      {1.0 - 1e-16, "1"},
      {2.675, "2.675"},
      // Fifteen digits at most, rounded.
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {-1.0 / 7.0, "-0.142857142857143"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {999999999999999.9, "1E+15"},
      // A step energy: small values stay plain decimals.
      {6.79583e-4, "0.000679583"},
      {-6.79583e-4, "-0.000679583"},
      {0.000679583246711, "0.000679583246711"},
      {1.5e-7, "0.00000015"},
      {1e-15, "0.000000000000001"},
      // Only far beyond anything an indicator shows does an exponent appear.
      {1.5e-16, "1.5E-16"},
      {-2.5e20, "-2.5E+20"},
      {1e100, "1E+100"},
  };
  for (const GeneralCase& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.value;
}

TEST(FormatGeneral, ReadsNegativeZeroAsZero) {
  EXPECT_EQ(FormatGeneral(-0.0), "0");
  EXPECT_EQ(FormatGeneral(-std::nearbyint(0.4) / 100), "0");
}

TEST(FormatGeneral, UsesAPointWhateverTheLocale) {
#if defined(__EMSCRIPTEN__)
  // Its C library accepts every locale name and stays in "C": nothing would be proved.
  GTEST_SKIP() << "emscripten's C library does not switch locales";
#endif
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  bool switched = false;
  for (const char* name : {"it_IT.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      switched = true;
      break;
    }
  const std::string formatted = FormatGeneral(-1234.5);
  std::setlocale(LC_NUMERIC, previous.c_str());
  if (!switched) GTEST_SKIP() << "no other locale installed";
  EXPECT_EQ(formatted, "-1234.5");
}

TEST(FormatGeneral, GivesAReadableTextForInvalidValues) {
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::infinity()), "Inf");
  EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::infinity()), "-Inf");
}

TEST(FormatInteger, WritesPlainDecimalIntegers) {
  const struct {
    int64_t value;
    const char* expected;
  } cases[] = {{0, "0"}, {10, "10"}, {-911, "-911"}, {9302, "9302"}, {1234567, "1234567"}};
  for (const auto& c : cases) EXPECT_EQ(FormatInteger(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace quindara::test
