// SPDX-License-Identifier: GPL-3.0-or-later
// The language given as a preset (`--lingua de`, `lingua=de`): its value checked as the other
// presets' are, with their message for a value not allowed, and its line of the help.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "port/language_table.h"
#include "run/preset_parse.h"

namespace quindara {

// The language a value names, in any case; the pseudo-language too, which the message and the
// help leave out. Otherwise nothing, and the message naming the value, the parameter (with its
// prefix, "--" for the program's option) and the languages.
std::optional<Language> ParseLanguage(const std::string& value, const std::string& prefix,
                                      std::string& error);
// The message of the parameter given without a value.
std::string LanguageMissing(const std::string& prefix);
// Takes the language's pairs out of a preset's ("lingua=de" in the page's address): the last
// valid one's language, and a message for each value not allowed (the pseudo-language's too:
// the page has none).
std::optional<Language> TakeLanguage(PresetPairs& pairs, std::vector<std::string>& errors);
// The help's entry of the parameter.
std::string LanguageHelp(const std::string& prefix);

}  // namespace quindara
