// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/axis_values.h"

#include <algorithm>
#include <cmath>

#include "port/control_table.h"

namespace quindara {
namespace {

// The window's font (Liberation Sans, 11 pixels: 8.25 pt at 96 DPI) as the desktop's toolkit
// renders it, smoothed: each pixel's ink from '.' (none) to 'f' (full), for the rows from the
// top of the digits (8 above the baseline) down to the comma's tail (1 below it).
constexpr int kGlyphRows = 10;
constexpr int kGlyphColumns = 6;
constexpr int kDigitTop = 8;
struct Glyph {
  char c;
  int advance;
  const char* rows[kGlyphRows];
};
// clang-format off
constexpr Glyph kGlyphs[] = {
    {'0', 6, {".6cd8.", "2d1.c3", "68..68", "87..5a", "87..5a",
              "68..78", "2d1.c3", ".6dd7.", "......", "......"}},
    {'1', 6, {".1bb..", ".b7b..", ".14b..", "..4b..", "..4b..",
              "..4b..", "..4b..", "2cdec7", "......", "......"}},
    {'2', 6, {".7dd9.", "3c..b5", ".1..a6", "...2d1", "..3d3.",
              ".3d2..", "1d2...", "6eccc7", "......", "......"}},
    {'3', 6, {".9cda.", "49..b5", "...1c4", "..af7.", "...1b5",
              "33..69", "5b..a7", ".8dc9.", "......", "......"}},
    {'4', 6, {"...9b.", "..4cb.", ".1c4b.", ".a43b.", "59.3b.",
              "accce9", "...3b.", "...3b.", "......", "......"}},
    {'5', 6, {"2fddd3", "3b....", "4b....", "4dbc8.", "26..b6",
              "....69", "59..a6", "1acc9.", "......", "......"}},
    {'6', 6, {".4cc9.", ".d2.93", "4b....", "699b8.", "6d1.a6",
              "4a..69", "1d1.96", ".4cc9.", "......", "......"}},
    {'7', 6, {"6ddde8", "....b3", "...59.", "...c1.", "..5a..",
              "..a5..", "..d2..", "..f...", "......", "......"}},
    {'8', 6, {".8bb9.", "4b..a6", "3c..b4", ".8dda.", "3c1.a6",
              "78..69", "5b..97", ".8cba.", "......", "......"}},
    {'9', 6, {".8cc6.", "4b..c2", "78..87", "4c11c8", ".7cb98",
              "....96", "2b.1d1", ".8dd5.", "......", "......"}},
    {',', 3, {"......", "......", "......", "......", "......",
              "......", ".3....", ".f1...", ".9....", ".5...."}},
    {'-', 4, {"......", "......", "......", "......", "......",
              "7dd2..", "......", "......", "......", "......"}},
};
// clang-format on
constexpr int kInkLevels = 15;
// How far inside its pixel a pixel's lines begin and end, and where they cross it, in twips.
constexpr double kPixelInset = 1;
constexpr double kPixelRows[] = {4, 11};

const Glyph* GlyphOf(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

int InkOf(char level) {
  if (level >= '0' && level <= '9') return level - '0';
  if (level >= 'a' && level <= 'f') return level - 'a' + 10;
  return 0;
}

// A rectangle of pixels, its corners inclusive.
struct Pixels {
  int left, top, right, bottom;
  bool Overlaps(const Pixels& o, int margin) const {
    return left - margin <= o.right && o.left <= right + margin && top - margin <= o.bottom &&
           o.top <= bottom + margin;
  }
};

Pixels Span(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The pixel of a diagram point, as the surfaces place a line's end.
int PixelX(const SimState& s, double x) {
  return static_cast<int>(std::floor((s.DiagOriginX + x) / kTwipsPerPixel));
}
int PixelY(const SimState& s, double y) {
  return static_cast<int>(std::floor((s.DiagOriginY + y) / kTwipsPerPixel));
}

// Where a text's ink lies with its pen at column 0 and the digits' top at row 0; false for a
// text the glyphs cannot write.
bool InkOfText(const std::string& text, Pixels& ink) {
  ink = {1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  int pen = 0;
  for (char c : text) {
    const Glyph* g = GlyphOf(c);
    if (g == nullptr) return false;
    for (int r = 0; r < kGlyphRows; ++r)
      for (int col = 0; col < kGlyphColumns; ++col)
        if (InkOf(g->rows[r][col]) > 0) {
          ink.left = std::min(ink.left, pen + col);
          ink.right = std::max(ink.right, pen + col);
          ink.top = std::min(ink.top, r);
          ink.bottom = std::max(ink.bottom, r);
        }
    pen += g->advance;
  }
  return ink.left <= ink.right;
}

// The scales as DrawDiagram draws them: a tick every litre and every N/cm², 31 of each, long
// every tenth and medium every fifth; the axes' lengths; the lines right of the pressure axis.
constexpr int kTicks = 31;
constexpr double kVolumeAxisLength = 9000;
constexpr double kPressureAxisLength = 6500;
constexpr double kLineEndX = 8500;
double TickLength(int i) { return i % 10 == 0 ? 200 : i % 5 == 0 ? 150 : 100; }

// A volume's value begins two pixels right of its tick, three below the axis; a pressure's
// ink ends two pixels left of the axis, its digits' foot two above its tick.
constexpr int kBesideTick = 2;
constexpr int kBelowAxis = 3;
constexpr int kLeftOfAxis = 2;
constexpr int kAboveTick = 2;
// The clear pixels kept round a value.
constexpr int kMargin = 1;
// A picture box draws inside its single-line border.
constexpr int kBoxBorder = 1;

// What a value must keep clear of: the axes, the ticks, the calibration square and the lines
// across the diagram, and the controls on the box.
std::vector<Pixels> Occupied(const SimState& s, double r) {
  std::vector<Pixels> taken;
  const int ax = PixelX(s, 0), oy = PixelY(s, 0);
  taken.push_back(Span(ax, oy, PixelX(s, kVolumeAxisLength), oy));
  taken.push_back(Span(ax, oy, ax, PixelY(s, -kPressureAxisLength)));
  for (int i = 0; i < kTicks; ++i) {
    const double length = TickLength(i);
    const int x = PixelX(s, kDiagramTwipsPerLitre * i);
    taken.push_back(Span(x, oy, x, PixelY(s, length)));
    const int y = PixelY(s, -i * r);
    taken.push_back(Span(PixelX(s, -length), y, ax, y));
  }
  taken.push_back(Span(ax, oy, PixelX(s, kDiagramTwipsPerLitre), PixelY(s, -r)));
  for (double y : {s.AtmY, static_cast<double>(s.PressColdY), static_cast<double>(s.PressHotY)})
    taken.push_back(Span(ax, PixelY(s, y), PixelX(s, kLineEndX), PixelY(s, y)));
  for (const ControlRow& c : ControlTable()) {
    if (c.container != Control::Pct || !c.visible || c.kind == Kind::CircleShape) continue;
    taken.push_back(Span(PixelsOf(c.left), PixelsOf(c.top), PixelsOf(c.left + c.width) - 1,
                         PixelsOf(c.top + c.height) - 1));
  }
  return taken;
}

}  // namespace

std::vector<AxisValue> AxisValues(const SimState& s, ValueText text) {
  std::vector<AxisValue> values;
  const double r = -s.AtmY / kAtmosphereNcm2;  // twips per N/cm²
  // A scale turned over (the atmosphere at or below the volume axis) has no values written.
  if (!(r > 0) || !std::isfinite(r)) return values;
  const ControlRow& box = RowOf(Control::Pct);
  const Pixels client{0, 0, PixelsOf(box.width) - 2 * kBoxBorder - 1,
                      PixelsOf(box.height) - 2 * kBoxBorder - 1};
  std::vector<Pixels> taken = Occupied(s, r);
  const int ax = PixelX(s, 0), oy = PixelY(s, 0);
  auto place = [&](bool volume, int tick) {
    AxisValue v{volume, tick, static_cast<double>(tick), text(tick), 0, 0, 0, 0};
    Pixels ink;
    if (!InkOfText(v.text, ink)) return;
    int penX, digitTop;
    if (volume) {
      penX = PixelX(s, kDiagramTwipsPerLitre * tick) + kBesideTick;
      digitTop = oy + kBelowAxis;
    } else {
      penX = ax - kLeftOfAxis - ink.right;
      digitTop = PixelY(s, -tick * r) - kAboveTick - kDigitTop;
    }
    const Pixels at{penX + ink.left, digitTop + ink.top, penX + ink.right, digitTop + ink.bottom};
    const bool inside = at.left >= client.left && at.top >= client.top &&
                        at.right <= client.right && at.bottom <= client.bottom;
    if (!inside) return;
    for (const Pixels& t : taken)
      if (at.Overlaps(t, kMargin)) return;
    taken.push_back(at);
    v.left = at.left;
    v.top = at.top;
    v.right = at.right;
    v.bottom = at.bottom;
    values.push_back(v);
  };
  for (int i = 0; i < kTicks; ++i) {
    place(true, i);
    place(false, i);
  }
  return values;
}

void DrawAxisValues(const SimState& s, Surface& pct, const std::vector<AxisValue>& values,
                    bool erase) {
  for (const AxisValue& v : values) {
    Pixels ink;
    if (!InkOfText(v.text, ink)) continue;
    // The pen and the digits' top that put the ink where the value says.
    int pen = v.left - ink.left;
    const int digitTop = v.top - ink.top;
    for (char c : v.text) {
      const Glyph& g = *GlyphOf(c);
      for (int row = 0; row < kGlyphRows; ++row)
        for (int col = 0; col < kGlyphColumns; ++col) {
          const int level = InkOf(g.rows[row][col]);
          if (level == 0) continue;
          // One pixel: two lines across it, whose ends lie inside it, which every surface
          // sets as that pixel alone; zoomed, they cover its upper and lower half. The
          // diagram's coordinates are the client's less the origin.
          const double x = (pen + col) * kTwipsPerPixel - s.DiagOriginX;
          const double y = (digitTop + row) * kTwipsPerPixel - s.DiagOriginY;
          const int shade = 255 - (255 * level + kInkLevels / 2) / kInkLevels;
          const Rgb colour = erase ? kWhite : Rgb(shade, shade, shade);
          for (double across : kPixelRows)
            DrawLine(s, pct, x + kPixelInset, y + across, x + kTwipsPerPixel - kPixelInset,
                     y + across, colour);
        }
      pen += g.advance;
    }
  }
}

}  // namespace quindara
