// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pixel_font.h"

#include <cstddef>
#include <vector>

#include "port/control_table.h"
#include "render/primitives.h"

namespace quindara {
namespace {

constexpr double kPixel = kTwipsPerPixel;
struct Glyph {
  char32_t code;
  // Its rows from the top, five pixels each ('#' set), blanks between rows for the reader;
  // rows left out at the end are empty.
  const char* rows;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {U' ', ""},
    {U'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {U'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {U'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {U'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {U'5', "##### #.... ####. ....# ....# #...# .###."},
    {U'6', "..##. .#... #.... ####. #...# #...# .###."},
    {U'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {U'8', ".###. #...# #...# .###. #...# #...# .###."},
    {U'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {U'a', "..... ..... .###. ....# .#### #...# .####"},
    {U'b', "#.... #.... #.##. ##..# #...# #...# ####."},
    {U'c', "..... ..... .###. #.... #.... #...# .###."},
    {U'd', "....# ....# .##.# #..## #...# #...# .####"},
    {U'e', "..... ..... .###. #...# ##### #.... .###."},
    {U'f', "..##. .#..# .#... ###.. .#... .#... .#..."},
    {U'g', "..... ..... .#### #...# #...# #...# .#### ....# .###."},
    {U'h', "#.... #.... #.##. ##..# #...# #...# #...#"},
    {U'i', "..#.. ..... .##.. ..#.. ..#.. ..#.. .###."},
    {U'j', "...#. ..... ..##. ...#. ...#. ...#. ...#. #..#. .##.."},
    {U'k', "#.... #.... #..#. #.#.. ##... #.#.. #..#."},
    {U'l', ".##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'm', "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#"},
    {U'n', "..... ..... #.##. ##..# #...# #...# #...#"},
    {U'o', "..... ..... .###. #...# #...# #...# .###."},
    {U'p', "..... ..... ####. #...# #...# #...# ####. #.... #...."},
    {U'q', "..... ..... .#### #...# #...# #...# .#### ....# ....#"},
    {U'r', "..... ..... #.##. ##..# #.... #.... #...."},
    {U's', "..... ..... .###. #.... .###. ....# ####."},
    {U't', ".#... .#... ###.. .#... .#... .#..# ..##."},
    {U'u', "..... ..... #...# #...# #...# #..## .##.#"},
    {U'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {U'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {U'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {U'y', "..... ..... #...# #...# #...# #...# .#### ....# .###."},
    {U'z', "..... ..... ##### ...#. ..#.. .#... #####"},
    {U'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {U'B', "####. #...# #...# ####. #...# #...# ####."},
    {U'C', ".###. #...# #.... #.... #.... #...# .###."},
    {U'D', "###.. #..#. #...# #...# #...# #..#. ###.."},
    {U'E', "##### #.... #.... ####. #.... #.... #####"},
    {U'F', "##### #.... #.... ####. #.... #.... #...."},
    {U'G', ".###. #...# #.... #.### #...# #...# .####"},
    {U'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {U'I', ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {U'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {U'L', "#.... #.... #.... #.... #.... #.... #####"},
    {U'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {U'N', "#...# #...# ##..# #.#.# #..## #...# #...#"},
    {U'O', ".###. #...# #...# #...# #...# #...# .###."},
    {U'P', "####. #...# #...# ####. #.... #.... #...."},
    {U'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {U'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {U'S', ".#### #.... #.... .###. ....# ....# ####."},
    {U'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {U'U', "#...# #...# #...# #...# #...# #...# .###."},
    {U'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {U'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {U'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {U'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {U'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {U'.', "..... ..... ..... ..... ..... .##.. .##.."},
    {U',', "..... ..... ..... ..... ..... .##.. ..#.. .#..."},
    {U':', "..... .##.. .##.. ..... .##.. .##.. ....."},
    {U';', "..... .##.. .##.. ..... .##.. ..#.. .#..."},
    {U'\'', "..#.. ..#.. .#... ..... ..... ..... ....."},
    {U'%', "##... ##..# ...#. ..#.. .#... #..## ...##"},
    {U'-', "..... ..... ..... .###. ..... ..... ....."},
    {U'=', "..... ..... ##### ..... ##### ..... ....."},
    {U'(', "...#. ..#.. .#... .#... .#... ..#.. ...#."},
    {U')', ".#... ..#.. ...#. ...#. ...#. ..#.. .#..."},
    {U'/', "..... ....# ...#. ..#.. .#... #.... ....."},
    {U'\u00B0', ".##.. #..#. #..#. .##.. ..... ..... ....."},  // degree sign
    {U'\u00B7', "..... ..... ..... .##.. .##.. ..... ....."},  // middle dot
    {U'\u2013', "..... ..... ..... ##### ..... ..... ....."},  // en dash
    {U'\u2212', "..... ..... ..... ##### ..... ..... ....."},  // minus sign
};
// clang-format on

const Glyph* GlyphOf(char32_t code) {
  for (const Glyph& g : kGlyphs)
    if (g.code == code) return &g;
  return nullptr;
}

// The code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    if (length == 1 || i + length > text.size()) {
      out.push_back(lead);
      ++i;
      continue;
    }
    char32_t code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(code);
    i += length;
  }
  return out;
}

// The diagram's origin taken off, so that a point lies on the surface's pixel grid.
double SurfaceX(const SimState& s, double pixels) { return pixels * kPixel - s.DiagOriginX; }
double SurfaceY(const SimState& s, double pixels) { return pixels * kPixel - s.DiagOriginY; }

// Runs of whole pixels as both front ends' one-pixel pens set them: through the pixels' middle
// across the run, from the first pixel's edge to just past the last one's, so that a run of one
// pixel is a line and not a point (which a pen may leave out or widen).
constexpr double kRunMiddle = 0.5;
constexpr double kRunPast = 0.05;

void HorizontalRun(const SimState& s, Surface& surface, int left, int top, int length, Rgb colour) {
  const double y = SurfaceY(s, top + kRunMiddle);
  DrawLine(s, surface, SurfaceX(s, left), y, SurfaceX(s, left + length - 1 + kRunPast), y, colour);
}

void VerticalRun(const SimState& s, Surface& surface, int left, int top, int length, Rgb colour) {
  const double x = SurfaceX(s, left + kRunMiddle);
  DrawLine(s, surface, x, SurfaceY(s, top), x, SurfaceY(s, top + length - 1 + kRunPast), colour);
}

}  // namespace

void DrawPixelBox(const SimState& s, Surface& surface, int left, int top, int width, int height,
                  Rgb colour, bool filled) {
  if (width <= 0 || height <= 0) return;
  if (filled) {
    for (int row = 0; row < height; ++row)
      HorizontalRun(s, surface, left, top + row, width, colour);
    return;
  }
  HorizontalRun(s, surface, left, top, width, colour);
  HorizontalRun(s, surface, left, top + height - 1, width, colour);
  VerticalRun(s, surface, left, top, height, colour);
  VerticalRun(s, surface, left + width - 1, top, height, colour);
}

bool PixelTextDrawable(const std::string& text) {
  for (char32_t c : CodePoints(text))
    if (GlyphOf(c) == nullptr) return false;
  return true;
}

int PixelTextWidth(const std::string& text) {
  return static_cast<int>(CodePoints(text).size()) * kGlyphAdvance;
}

void DrawPixelText(const SimState& s, Surface& surface, int left, int top, const std::string& text,
                   Rgb colour) {
  int x = left;
  for (char32_t c : CodePoints(text)) {
    const Glyph* g = GlyphOf(c);
    if (g != nullptr) {
      int row = 0, column = 0, runStart = -1;
      for (const char* p = g->rows;; ++p) {
        const bool set = *p == '#';
        const bool rowEnds = *p == '\0' || *p == ' ';
        if (runStart >= 0 && (!set || rowEnds)) {
          HorizontalRun(s, surface, x + runStart, top + row, column - runStart, colour);
          runStart = -1;
        }
        if (*p == '\0') break;
        if (*p == ' ') {
          ++row;
          column = 0;
          continue;
        }
        if (set && runStart < 0) runStart = column;
        ++column;
      }
    }
    x += kGlyphAdvance;
  }
}

}  // namespace quindara
