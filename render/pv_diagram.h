// The pressure-volume diagram: axes, scales, calibration square, isotherms and the trace.
#pragma once

#include "render/surface.h"
#include "sim/sim_state.h"
#include "sim/window_port.h"

namespace quindara {

void DrawDiagram(const SimState& s, Surface& pct);
void DrawIsotherm(const SimState& s, Surface& pct, double t, Rgb colour);
// Extends the trace to the current point and moves the three markers there.
void PlotCurrentPoint(SimState& s, Window& w);

}  // namespace quindara
