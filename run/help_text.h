// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of a help text, as the program's --help lists options, keys and instruments: the
// head in a column of its own, its text wrapped beside it.
#pragma once

#include <cstddef>
#include <string>

namespace quindara {

inline constexpr size_t kHelpTextColumn = 24;
inline constexpr size_t kHelpLineWidth = 79;

// "  --temperatura GRADI   temperatura della parete calda ...\n", with the text wrapped at
// kHelpLineWidth characters and its further lines indented to kHelpTextColumn; a head too
// long for its column gets the text on the next line.
std::string HelpEntry(const std::string& head, const std::string& text);

}  // namespace quindara
