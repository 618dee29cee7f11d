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

// The marks a letter the font lacks is drawn with over (or, the cedilla, under) its base
// letter: two rows of five pixels each, as a glyph's.
enum class Mark {
  kGrave,
  kAcute,
  kCircumflex,
  kDiaeresis,
  kTilde,
  kRing,
  kCaron,
  kDotAbove,
  kCedilla
};
// clang-format off
constexpr const char* kMarkRows[] = {
    ".#... ..#..",  // grave
    "...#. ..#..",  // acute
    "..#.. .#.#.",  // circumflex
    ".#.#. .....",  // diaeresis
    ".#.#. #.#..",  // tilde
    "..#.. .#.#.",  // ring
    ".#.#. ..#..",  // caron
    "..#.. .....",  // dot above
    "..#.. .##..",  // cedilla
};

struct Composed {
  char32_t code;
  char base;
  Mark mark;
};
// The accented letters of the languages the program speaks (and the pseudo-language's), each
// drawn as its base letter with its mark.
constexpr Composed kComposed[] = {
    {U'\u00E0', 'a', Mark::kGrave}, {U'\u00E1', 'a', Mark::kAcute},
    {U'\u00E2', 'a', Mark::kCircumflex}, {U'\u00E3', 'a', Mark::kTilde},
    {U'\u00E4', 'a', Mark::kDiaeresis}, {U'\u00E5', 'a', Mark::kRing},
    {U'\u00E7', 'c', Mark::kCedilla}, {U'\u00E8', 'e', Mark::kGrave},
    {U'\u00E9', 'e', Mark::kAcute}, {U'\u00EA', 'e', Mark::kCircumflex},
    {U'\u00EB', 'e', Mark::kDiaeresis}, {U'\u00EC', 'i', Mark::kGrave},
    {U'\u00ED', 'i', Mark::kAcute}, {U'\u00EE', 'i', Mark::kCircumflex},
    {U'\u00EF', 'i', Mark::kDiaeresis}, {U'\u00F1', 'n', Mark::kTilde},
    {U'\u00F2', 'o', Mark::kGrave}, {U'\u00F3', 'o', Mark::kAcute},
    {U'\u00F4', 'o', Mark::kCircumflex}, {U'\u00F5', 'o', Mark::kTilde},
    {U'\u00F6', 'o', Mark::kDiaeresis}, {U'\u00F9', 'u', Mark::kGrave},
    {U'\u00FA', 'u', Mark::kAcute}, {U'\u00FB', 'u', Mark::kCircumflex},
    {U'\u00FC', 'u', Mark::kDiaeresis}, {U'\u00FD', 'y', Mark::kAcute},
    {U'\u00FF', 'y', Mark::kDiaeresis}, {U'\u0107', 'c', Mark::kAcute},
    {U'\u010D', 'c', Mark::kCaron}, {U'\u0161', 's', Mark::kCaron},
    {U'\u017E', 'z', Mark::kCaron}, {U'\u017C', 'z', Mark::kDotAbove},
    {U'\u00C0', 'A', Mark::kGrave}, {U'\u00C1', 'A', Mark::kAcute},
    {U'\u00C2', 'A', Mark::kCircumflex}, {U'\u00C4', 'A', Mark::kDiaeresis},
    {U'\u00C7', 'C', Mark::kCedilla}, {U'\u00C8', 'E', Mark::kGrave},
    {U'\u00C9', 'E', Mark::kAcute}, {U'\u00CA', 'E', Mark::kCircumflex},
    {U'\u00CB', 'E', Mark::kDiaeresis}, {U'\u00CC', 'I', Mark::kGrave},
    {U'\u00CD', 'I', Mark::kAcute}, {U'\u00CE', 'I', Mark::kCircumflex},
    {U'\u00CF', 'I', Mark::kDiaeresis}, {U'\u00D1', 'N', Mark::kTilde},
    {U'\u00D2', 'O', Mark::kGrave}, {U'\u00D3', 'O', Mark::kAcute},
    {U'\u00D4', 'O', Mark::kCircumflex}, {U'\u00D6', 'O', Mark::kDiaeresis},
    {U'\u00D9', 'U', Mark::kGrave}, {U'\u00DA', 'U', Mark::kAcute},
    {U'\u00DB', 'U', Mark::kCircumflex}, {U'\u00DC', 'U', Mark::kDiaeresis},
    {U'\u0106', 'C', Mark::kAcute}, {U'\u010C', 'C', Mark::kCaron},
    {U'\u0160', 'S', Mark::kCaron}, {U'\u017D', 'Z', Mark::kCaron},
};
// What stands for a character with neither a glyph nor a base letter: the outline of a box.
constexpr char kMissingRows[] = "##### #...# #...# #...# #...# #...# #####";
// clang-format on

const Composed* ComposedOf(char32_t code) {
  for (const Composed& c : kComposed)
    if (c.code == code) return &c;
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
    if (GlyphOf(c) == nullptr && ComposedOf(c) == nullptr) return false;
  return true;
}

int PixelTextWidth(const std::string& text) {
  return static_cast<int>(CodePoints(text).size()) * kGlyphAdvance;
}

namespace {

// A glyph's rows (as Glyph::rows has them) with their top row at the surface's pixel row top,
// the rows above fromRow left out.
void DrawRows(const SimState& s, Surface& surface, int x, int top, const char* rows, Rgb colour,
              int fromRow = 0) {
  int row = 0, column = 0, runStart = -1;
  for (const char* p = rows;; ++p) {
    const bool set = *p == '#';
    const bool rowEnds = *p == '\0' || *p == ' ';
    if (runStart >= 0 && (!set || rowEnds)) {
      if (row >= fromRow)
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

// A letter the font lacks as its base letter with its mark: over a small letter in the two rows
// its x-height leaves empty (an i or a j without its dot), over a capital in the two rows above
// it, which a line's spacing leaves free, and a cedilla under the baseline.
void DrawComposed(const SimState& s, Surface& surface, int x, int top, const Composed& c,
                  Rgb colour) {
  const Glyph* base = GlyphOf(static_cast<char32_t>(c.base));
  if (base == nullptr) return;
  const bool small = c.base >= 'a' && c.base <= 'z';
  const bool dotted = c.base == 'i' || c.base == 'j';
  DrawRows(s, surface, x, top, base->rows, colour, dotted && c.mark != Mark::kCedilla ? 1 : 0);
  constexpr int kBelowBaseline = 7;
  const int markTop = c.mark == Mark::kCedilla ? top + kBelowBaseline : small ? top : top - 2;
  DrawRows(s, surface, x, markTop, kMarkRows[static_cast<size_t>(c.mark)], colour);
}

}  // namespace

void DrawPixelText(const SimState& s, Surface& surface, int left, int top, const std::string& text,
                   Rgb colour) {
  int x = left;
  for (char32_t c : CodePoints(text)) {
    if (const Glyph* g = GlyphOf(c))
      DrawRows(s, surface, x, top, g->rows, colour);
    else if (const Composed* composed = ComposedOf(c))
      DrawComposed(s, surface, x, top, *composed, colour);
    else
      DrawRows(s, surface, x, top, kMissingRows, colour);
    x += kGlyphAdvance;
  }
}

}  // namespace quindara
