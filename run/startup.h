// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up (Form_Activate, which WindowActivated runs on the window's first activation) and the
// window-level handlers: the linkage options and the report button.
#pragma once

#include "run/simulator.h"

namespace quindara {

// The start-up sequence. It has no guard of its own; WindowActivated runs it once.
void Form_Activate(Simulator& sim);

void OptL_Click(Simulator& sim);
void OptR_Click(Simulator& sim);
// Shows the report box when hidden, hides it when shown.
void BtRel_Click(Simulator& sim);

}  // namespace quindara
