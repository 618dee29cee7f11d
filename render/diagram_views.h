// SPDX-License-Identifier: GPL-3.0-or-later
// What the diagram shows on request besides its own picture: kept loops in light colours, the
// ideal Stirling cycle between two volumes, and the panel that names them, drawn to the left of
// the loops where the diagram is empty.
#pragma once

#include <string>
#include <vector>

#include "port/surface.h"
#include "sim/sim_state.h"

namespace quindara {

// A segment of the trace as DrawTraceSegment draws it, in diagram coordinates.
struct TraceSegment {
  double x1, y1, x2, y2;
};

// The light colours of the kept loops, one each, and the ideal cycle's.
inline constexpr Rgb kKeptLoopColours[] = {
    {255, 170, 90}, {110, 180, 255}, {120, 210, 120}, {220, 140, 230}};
inline constexpr size_t kMaxKeptLoops = 4;
inline constexpr Rgb kIdealCycleColour{170, 0, 200};
inline constexpr Rgb kViewsPanelBorder{170, 170, 170};

// One line of the panel: a swatch in its colour (none where noSwatch) and its text.
struct PanelLine {
  std::string text;
  Rgb swatch;
  bool noSwatch = false;
};

// The kept loop's segments in its colour.
void DrawKeptLoop(const SimState& s, Surface& pct, const std::vector<TraceSegment>& loop,
                  Rgb colour);
// The ideal cycle between the abscissas xMin and xMax: the hot wall's and the cold wall's
// isotherms (IsothermOrdinate), joined by the two verticals.
void DrawIdealCycle(const SimState& s, Surface& pct, double xMin, double xMax);
// The panel's lines on a white ground in a grey frame, at its place; nothing for no lines.
void DrawViewsPanel(const SimState& s, Surface& pct, const std::vector<PanelLine>& lines);

// The panel's place on Pct, in pixels at 100 %: left of the loops (which lie right of 5.5 litres
// at every setting), right of the pressure scale, below every isotherm and above the 10 J
// square and its label.
inline constexpr int kViewsPanelLeft = 100;
inline constexpr int kViewsPanelTop = 297;

// The segments DrawIdealCycle draws, for the tests: each isotherm in equal steps of at most
// 100 twips, then the two verticals.
std::vector<TraceSegment> IdealCycleSegments(const SimState& s, double xMin, double xMax);

}  // namespace quindara
