// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing primitives: they add the surface's drawing origin, chosen by the surface's name,
// and hand the result to the surface in single precision.
#pragma once

#include <cstdint>

#include "port/surface.h"
#include "sim/sim_state.h"

namespace quindara {

void DrawLine(const SimState& s, Surface& surface, double x1, double y1, double x2, double y2,
              Rgb colour);
void DrawBox(const SimState& s, Surface& surface, double x1, double y1, double x2, double y2,
             Rgb colour);
void DrawFilledBox(const SimState& s, Surface& surface, double x1, double y1, double x2, double y2,
                   Rgb colour);
// A filled box bordered in black; the border is drawn last.
void DrawPanel(const SimState& s, Surface& surface, double x1, double y1, double x2, double y2,
               Rgb colour);
void DrawCircle(const SimState& s, Surface& surface, double cx, double cy, double radius,
                Rgb colour);

Rgb GrayLevel(int16_t level);

}  // namespace quindara
