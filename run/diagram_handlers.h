// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons on the diagram: Clear and the two arrows that move the atmospheric line.
#pragma once

#include "run/simulator.h"

namespace quindara {

void BtClear_Click(Simulator& sim);
void BtPp_Click(Simulator& sim);
void BtPm_Click(Simulator& sim);

}  // namespace quindara
