// The torque gauge: its scale on PcC and its marker Sp1.
#pragma once

#include "render/surface.h"
#include "sim/sim_state.h"
#include "sim/window_port.h"

namespace quindara {

void DrawGaugeScale(const SimState& s, Surface& pcc);
void PlaceTorqueMarker(const SimState& s, Window& w);

}  // namespace quindara
