// SPDX-License-Identifier: GPL-3.0-or-later
// The two user settings as the model applies them: the hot-wall temperature with the pressure
// scale it calibrates, and the membrane size.
#pragma once

#include <cstdint>

#include "sim/sim_state.h"

namespace quindara {

// THot from the option's row (an index outside the table keeps it), TMean, the two reference
// pressures the displacer alone produces with the membrane at mid-stroke, and AtmY midway
// between them.
void ApplyTemperature(SimState& s, int16_t index);
// MembraneVol and MembraneArea from the option's row (an index outside the table keeps them).
void ApplyMembrane(SimState& s, int16_t index);

}  // namespace quindara
