// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the indicators show them.
#pragma once

#include <cstdint>
#include <string>

namespace quindara {

// General number format: shortest decimal form with at most 15 significant digits, '.' as the
// decimal separator, no thousands separator; a negative zero reads "0".
std::string FormatGeneral(double value);
// The same with a decimal comma, as Italian writes a number on the diagram: "2,5".
std::string FormatGeneralComma(double value);
std::string FormatInteger(int64_t value);
// The general format with another decimal point: ',' in the instruments of most languages.
std::string FormatGeneral(double value, char point);

}  // namespace quindara
