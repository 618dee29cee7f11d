// SPDX-License-Identifier: GPL-3.0-or-later
// Where a preset's pairs come from: the page's address and the program's arguments, each in its
// own syntax, as name and value pairs for ParsePreset to check.
#pragma once

#include <string>
#include <vector>

#include "run/preset_parse.h"

namespace quindara {

// An address's query ("?temperatura=150&avvia=1", the '?' optional) as pairs: split at '&',
// each at its first '=', '+' and %XX decoded. Anything undecodable is kept as it is.
PresetPairs PairsFromQuery(const std::string& query);
// The program's arguments after its name: "--name value", "--name=value", and "--name" alone
// for a switch. A switch or an unknown name takes the next argument as its value unless that
// is an option ("--…"). An argument that is none of these gets its message in errors.
PresetPairs PairsFromArguments(const std::vector<std::string>& args,
                               std::vector<std::string>& errors);

}  // namespace quindara
