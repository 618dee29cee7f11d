// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/primitives.h"

namespace quindara {
namespace {

// Shifts picture coordinates by the origin of the surface they are drawn on and hands the sum,
// narrowed to float, to that surface. Each drawing call looks the origin up anew through OriginOf,
// so a changed origin in SimState counts from the next shape on. Boxes share Rectangle and differ
// only in its filled flag.
struct Origin {
  double x;
  double y;
};

// The drawing origin is chosen by the surface's exact, case-sensitive name.
Origin OriginOf(const SimState& s, const Surface& surface) {
  const std::string& name = surface.Name();
  if (name == "Frm")
    return {static_cast<double>(s.FormOriginX), static_cast<double>(s.FormOriginY)};
  if (name == "Pct")
    return {static_cast<double>(s.DiagOriginX), static_cast<double>(s.DiagOriginY)};
  // A surface with another name, or the same name in different case, is drawn unshifted and
  // without an error.
  return {0.0, 0.0};
}

float F(double v) { return static_cast<float>(v); }

void Rectangle(const SimState& s, Surface& surface, double x1, double y1, double x2, double y2,
               Rgb colour, bool filled) {
  const Origin o = OriginOf(s, surface);
  // Corners are passed on unsorted: the engine's row A5 runs from y 2650 up to 2600, so Rect has
  // to take them in either order.
  surface.Rect(F(o.x + x1), F(o.y + y1), F(o.x + x2), F(o.y + y2), colour, filled);
}

}  // namespace

void DrawLine(const SimState& s, Surface& surface, double x1, double y1, double x2, double y2,
              Rgb colour) {
  const Origin o = OriginOf(s, surface);
  surface.Line(F(o.x + x1), F(o.y + y1), F(o.x + x2), F(o.y + y2), colour);
}

void DrawBox(const SimState& s, Surface& surface, double x1, double y1, double x2, double y2,
             Rgb colour) {
  Rectangle(s, surface, x1, y1, x2, y2, colour, false);
}

void DrawFilledBox(const SimState& s, Surface& surface, double x1, double y1, double x2, double y2,
                   Rgb colour) {
  Rectangle(s, surface, x1, y1, x2, y2, colour, true);
}

void DrawPanel(const SimState& s, Surface& surface, double x1, double y1, double x2, double y2,
               Rgb colour) {
  DrawFilledBox(s, surface, x1, y1, x2, y2, colour);
  // Both calls cover the same rectangle, so a fill drawn second would paint over the border.
  DrawBox(s, surface, x1, y1, x2, y2, kBlack);
}

void DrawCircle(const SimState& s, Surface& surface, double cx, double cy, double radius,
                Rgb colour) {
  const Origin o = OriginOf(s, surface);
  surface.Circle(F(o.x + cx), F(o.y + cy), F(radius), colour);
}

Rgb GrayLevel(int16_t level) { return Rgb(level, level, level); }

}  // namespace quindara
