// SPDX-License-Identifier: GPL-3.0-or-later
// The PV trace's bookkeeping: the previous point that the next segment starts from.
#pragma once

#include "sim/sim_state.h"

namespace quindara {

// Keeps the current point as the trace's previous point. Before a segment is drawn, this
// restarts the trace at the current point, so that the segment has no length.
void KeepTracePoint(SimState& s);

}  // namespace quindara
