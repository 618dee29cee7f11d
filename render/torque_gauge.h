// SPDX-License-Identifier: GPL-3.0-or-later
// The torque gauge's scale on PcC (its marker Sp1 is a control, placed by the frame).
#pragma once

#include "render/primitives.h"
#include "sim/sim_state.h"

namespace quindara {

void DrawGaugeScale(const SimState& s, Surface& pcc);

// The y inside PcC of the scale's first tick (top) and of its last (bottom).
struct GaugeScaleEnds {
  double top;
  double bottom;
};
GaugeScaleEnds GaugeScaleEndsOf(const SimState& s);

}  // namespace quindara
