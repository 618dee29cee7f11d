// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in values that start-up puts into the state record, all at once, before it draws.
#pragma once

#include "sim/sim_state.h"

namespace quindara {

void SetStartUpDefaults(SimState& s);

}  // namespace quindara
