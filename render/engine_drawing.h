// SPDX-License-Identifier: GPL-3.0-or-later
// The engine picture on the main window, drawn in groups at their places in the frame, from the
// positions the frame has computed.
#pragma once

#include <cstdint>
#include <string>

#include "render/primitives.h"
#include "sim/sim_state.h"

namespace quindara {

// Groups A, B (rotary only) and C: walls, pocket, guide bars, crank ring and disc.
void DrawFixedParts(const SimState& s, Surface& frm);
// Everything the fixed parts depend on: two frames with the same key draw the same fixed parts.
std::string FixedPartsKey(const SimState& s);
// Group D, rotary kind: the two crank-pin circles.
void DrawCrankPins(const SimState& s, Surface& frm);
// Rotary kind: the slider-end circle and the rod from the pin to it (row D3, and again in
// group G, over the slider).
void DrawRod(const SimState& s, Surface& frm);
// Group E, linear kind: the spring, the channel to the end plate, the rows of blocks.
void DrawLinearChannel(const SimState& s, Surface& frm);
// Group F: the slider block and its rod.
void DrawSlider(const SimState& s, Surface& frm);
// Group G, linear kind: the ribbed block behind the slider.
void DrawLinearBlock(const SimState& s, Surface& frm);
// Group H: the displacer panel and its arms.
void DrawDisplacer(const SimState& s, Surface& frm);
void DrawSpring(const SimState& s, Surface& frm, double startX, double endX, double centreY,
                double halfHeight, int16_t count, Rgb colour);

}  // namespace quindara
