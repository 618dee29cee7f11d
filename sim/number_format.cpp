// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quindara {
namespace {

constexpr int kSignificantDigits = 15;
// Decimal exponents in [kLowestFixedExponent, kSignificantDigits) are written without an
// exponent: every figure an indicator can show falls in this range, so it always reads as a
// plain decimal number. Only values beyond it take the form "1.5E-20".
constexpr int kLowestFixedExponent = -kSignificantDigits;

}  // namespace

std::string FormatGeneral(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (value == 0) return "0";

  // Round to 15 significant digits. printf's decimal point follows the C locale, so only the
  // digits and the exponent are taken from its output.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, value);
  std::string digits;
  const char* p = buf;
  const bool negative = *p == '-';
  if (negative) ++p;
  for (; *p != '\0' && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

  // The shortest form of the rounded value: its trailing zeros dropped.
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent >= kLowestFixedExponent && exponent < kSignificantDigits) {
    if (exponent >= 0) {
      const int whole = exponent + 1;
      if (count <= whole) {
        out += digits;
        out.append(whole - count, '0');
      } else {
        out += digits.substr(0, whole);
        out += '.';
        out += digits.substr(whole);
      }
    } else {
      out += "0.";
      out.append(-exponent - 1, '0');
      out += digits;
    }
    return out;
  }
  out += digits[0];
  if (count > 1) {
    out += '.';
    out += digits.substr(1);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + exp;
}

std::string FormatGeneralComma(double value) {
  std::string out = FormatGeneral(value);
  for (char& c : out)
    if (c == '.') c = ',';
  return out;
}

std::string FormatInteger(int64_t value) { return std::to_string(value); }

std::string FormatGeneral(double value, char point) {
  std::string out = FormatGeneral(value);
  for (char& c : out)
    if (c == '.') c = point;
  return out;
}

}  // namespace quindara
