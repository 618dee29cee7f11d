// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/port/web_surface.h"

#include <cmath>
#include <initializer_list>

#include "port/control_table.h"
#include "web/src/port/page_bridge.h"

namespace quindara {
namespace {

// The division keeps fractions of a pixel, so slow movements on the canvas need not jump by whole
// pixels.
float Px(float twips) { return twips / kTwipsPerPixel; }

}  // namespace

void WebSurface::Clear() {
  if (!detached_) quindara_clear(index_);
}

void WebSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  // One coordinate that fails AllFinite drops the whole line; the other shapes follow the same
  // rule.
  if (detached_ || !AllFinite({x1, y1, x2, y2})) return;
  quindara_line(index_, Px(x1), Px(y1), Px(x2), Px(y2), Packed(colour));
}

void WebSurface::Rect(float x1, float y1, float x2, float y2, Rgb colour, bool filled) {
  if (detached_ || !AllFinite({x1, y1, x2, y2})) return;
  quindara_rect(index_, Px(x1), Px(y1), Px(x2), Px(y2), Packed(colour), filled ? 1 : 0);
}

void WebSurface::Circle(float cx, float cy, float radius, Rgb colour) {
  if (detached_ || !AllFinite({cx, cy, radius})) return;
  // A canvas throws an error on a negative radius, so its sign is dropped: -150 draws the same
  // circle as 150.
  quindara_circle(index_, Px(cx), Px(cy), Px(std::fabs(radius)), Packed(colour));
}

void WebSurface::Arc(float cx, float cy, float radius, float startAngle, float endAngle,
                     Rgb colour) {
  if (detached_ || !AllFinite({cx, cy, radius, startAngle, endAngle})) return;
  // The angles are no lengths, so they go on without the twip conversion.
  quindara_arc(index_, Px(cx), Px(cy), Px(std::fabs(radius)), startAngle, endAngle, Packed(colour));
}

bool WebSurface::RestoreSnapshot(const std::string& key) {
  // False means either a detached surface or no copy under this key; in both cases nothing was
  // restored.
  return !detached_ && quindara_restore_snapshot(index_, key.c_str()) != 0;
}

void WebSurface::SaveSnapshot(const std::string& key) {
  if (!detached_) quindara_save_snapshot(index_, key.c_str());
}

}  // namespace quindara
