// SPDX-License-Identifier: GPL-3.0-or-later
// A small pixel font for the texts the diagram draws on its own picture (the kept loops'
// legend, the ideal cycle's panel): glyphs of 5 × 7 pixels with two rows below the baseline,
// set as runs of whole pixels at 100 %, so that every front end sets the same pixels.
#pragma once

#include <string>

#include "port/surface.h"
#include "sim/sim_state.h"

namespace quindara {

// A glyph's advance and a line's height, in pixels.
inline constexpr int kGlyphAdvance = 6;
inline constexpr int kTextLineHeight = 11;

// Whether the font draws every character of the UTF-8 text as itself: from a glyph of its own,
// or an accented letter (à, é, ü, č, š, ž, ç, ñ …) as its base letter with its mark.
bool PixelTextDrawable(const std::string& text);
// The text's width in pixels.
int PixelTextWidth(const std::string& text);
// A box of whole pixels, its top left corner at the surface's pixel (left, top), filled or its
// outline, set as the text's pixels are.
void DrawPixelBox(const SimState& s, Surface& surface, int left, int top, int width, int height,
                  Rgb colour, bool filled);
// Draws the text on the surface with its top left corner at the surface's pixel (left, top);
// a character the font cannot draw as itself stands as the outline of a box, a glyph wide.
void DrawPixelText(const SimState& s, Surface& surface, int left, int top, const std::string& text,
                   Rgb colour);

}  // namespace quindara
