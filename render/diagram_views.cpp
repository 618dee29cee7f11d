// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/diagram_views.h"

#include <algorithm>
#include <cmath>

#include "render/pixel_font.h"
#include "render/primitives.h"
#include "render/pv_diagram.h"

namespace quindara {
namespace {

// The isotherms of the ideal cycle in steps as wide as the diagram's own.
constexpr double kIdealStepX = 100;

// The panel's padding, its swatches and the gap after them, in pixels.
constexpr int kPanelPadding = 4;
constexpr int kSwatchWidth = 12;
constexpr int kSwatchHeight = 3;
constexpr int kSwatchGap = 4;

// Appends to out without clearing it, so several curves can share one list; the caller has already
// checked that xMax lies above xMin.
void AppendIsotherm(const SimState& s, double t, double xMin, double xMax,
                    std::vector<TraceSegment>& out) {
  // Rounding up keeps each step at or below kIdealStepX: a span of 250 gives 3 steps of about
  // 83.3.
  const int steps = std::max(1, static_cast<int>(std::ceil((xMax - xMin) / kIdealStepX)));
  double x = xMin, y = IsothermOrdinate(s, t, xMin);
  for (int i = 1; i <= steps; ++i) {
    // Computed from xMin each time rather than added up, so rounding errors do not accumulate
    // along the curve.
    const double nextX = xMin + (xMax - xMin) * i / steps;
    const double nextY = IsothermOrdinate(s, t, nextX);
    out.push_back({x, y, nextX, nextY});
    x = nextX;
    y = nextY;
  }
}

}  // namespace

void DrawKeptLoop(const SimState& s, Surface& pct, const std::vector<TraceSegment>& loop,
                  Rgb colour) {
  for (const TraceSegment& g : loop) DrawLine(s, pct, g.x1, g.y1, g.x2, g.y2, colour);
}

std::vector<TraceSegment> IdealCycleSegments(const SimState& s, double xMin, double xMax) {
  std::vector<TraceSegment> out;
  // The negated comparisons also turn away NaN bounds, which would otherwise reach the step
  // count's conversion to int.
  if (!(xMax > xMin) || !(xMin > 0)) return out;
  AppendIsotherm(s, s.THot, xMin, xMax, out);
  AppendIsotherm(s, s.TCold, xMin, xMax, out);
  // The verticals span from the cold to the hot ordinate at each end, closing the outline.
  out.push_back(
      {xMin, IsothermOrdinate(s, s.TCold, xMin), xMin, IsothermOrdinate(s, s.THot, xMin)});
  out.push_back(
      {xMax, IsothermOrdinate(s, s.TCold, xMax), xMax, IsothermOrdinate(s, s.THot, xMax)});
  return out;
}

void DrawIdealCycle(const SimState& s, Surface& pct, double xMin, double xMax) {
  for (const TraceSegment& g : IdealCycleSegments(s, xMin, xMax))
    DrawLine(s, pct, g.x1, g.y1, g.x2, g.y2, kIdealCycleColour);
}

void DrawViewsPanel(const SimState& s, Surface& pct, const std::vector<PanelLine>& lines) {
  // Without this, no lines would still leave an empty frame 8 pixels high.
  if (lines.empty()) return;
  int textWidth = 0;
  for (const PanelLine& line : lines) textWidth = std::max(textWidth, PixelTextWidth(line.text));
  // This is 100 + 4 + 12 + 4 = 120, also for lines without a swatch, so all texts align.
  const int textLeft = kViewsPanelLeft + kPanelPadding + kSwatchWidth + kSwatchGap;
  const int width = textLeft - kViewsPanelLeft + textWidth + kPanelPadding;
  const int height = 2 * kPanelPadding + kTextLineHeight * static_cast<int>(lines.size());
  // The fill covers the border's pixels too, so it must come first.
  DrawPixelBox(s, pct, kViewsPanelLeft, kViewsPanelTop, width, height, kWhite, true);
  DrawPixelBox(s, pct, kViewsPanelLeft, kViewsPanelTop, width, height, kViewsPanelBorder, false);
  int top = kViewsPanelTop + kPanelPadding;
  for (const PanelLine& line : lines) {
    // The swatch takes rows 2 to 4 of the line, the middle of a seven-row capital.
    if (!line.noSwatch)
      DrawPixelBox(s, pct, kViewsPanelLeft + kPanelPadding, top + 2, kSwatchWidth, kSwatchHeight,
                   line.swatch, true);
    DrawPixelText(s, pct, textLeft, top, line.text, kBlack);
    top += kTextLineHeight;
  }
}

}  // namespace quindara
