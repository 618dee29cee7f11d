// SPDX-License-Identifier: GPL-3.0-or-later
// The phase caption above the engine and the explanation below it.
#pragma once

#include "port/window.h"
#include "sim/sim_state.h"

namespace quindara {

void ShowPhase(const SimState& s, Window& w);

}  // namespace quindara
