// SPDX-License-Identifier: GPL-3.0-or-later
// The values on the diagram's axes: the volume in dm³ beside each volume tick, below the axis,
// and the pressure in N/cm² standing on each pressure tick, left of the axis, on the scale the
// ticks are drawn to. They are drawn as pixels of the window's font, so that every front end
// shows the same ones, and only where they keep clear of the ticks, the axes, each other and the
// controls on the box, inside its client area.
#pragma once

#include <string>
#include <vector>

#include "render/primitives.h"
#include "sim/sim_state.h"

namespace quindara {

// A value's text as the diagram writes it ("12", "2,5").
using ValueText = std::string (*)(double value);

struct AxisValue {
  bool volume;       // on the volume axis; else on the pressure axis
  int tick;          // the tick's index, from the origin
  double value;      // dm³ or N/cm²
  std::string text;  // as written
  // Where its ink lies, in pixels of the box's client area: the corners' pixels inclusive.
  int left, top, right, bottom;
};

// The values the diagram writes for the scale of s, in the order the ticks are drawn.
std::vector<AxisValue> AxisValues(const SimState& s, ValueText text);
// Draws them in the window's text colour; erased, in the box's white (nothing else is drawn
// where they stand).
void DrawAxisValues(const SimState& s, Surface& pct, const std::vector<AxisValue>& values,
                    bool erase);

}  // namespace quindara
