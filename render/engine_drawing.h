// The engine picture on the main window, drawn in groups at their places in the frame.
#pragma once

#include <cstdint>
#include <string>

#include "render/surface.h"
#include "sim/sim_state.h"

namespace quindara {

// Groups A, B (rotary only) and C: walls, pocket, guide bars, crank ring and disc.
void DrawFixedParts(const SimState& s, Surface& frm);
// Everything the fixed parts depend on: two frames with the same key draw the same fixed parts.
std::string FixedPartsKey(const SimState& s);
// Group D (rotary: pin circles and rod) or E (linear: rod solved unseen, spring, channel).
void DrawMechanism(SimState& s, Surface& frm);
// Group F: the slider block and its rod.
void DrawSlider(const SimState& s, Surface& frm);
// Group G: the rod again over the slider (rotary) or the ribbed block (linear).
void DrawLinkageOverSlider(SimState& s, Surface& frm);
// Group H: the displacer panel and its arms.
void DrawDisplacer(const SimState& s, Surface& frm);
void DrawSpring(const SimState& s, Surface& frm, double startX, double endX, double centreY,
                double halfHeight, int16_t count, Rgb colour);

}  // namespace quindara
