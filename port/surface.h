// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface as the core sees it: a persistent picture in twips (the main window, the
// diagram box, the gauge box) that each front end implements, and the colours drawn on it.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace quindara {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  constexpr Rgb() = default;
  constexpr Rgb(int red, int green, int blue)
      : r(static_cast<uint8_t>(red)),
        g(static_cast<uint8_t>(green)),
        b(static_cast<uint8_t>(blue)) {}
  constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kReferenceGrey{170, 170, 170};

// Whether every coordinate of a primitive is a number a surface can draw at.
inline bool AllFinite(std::initializer_list<float> values) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// A persistent drawing in twips. Coordinates are the surface's own (origin already added).
// Everything outside the surface is clipped.
class Surface {
 public:
  virtual ~Surface() = default;
  // "Frm", "Pct" or "PcC": the primitives choose the drawing origin by this name.
  virtual const std::string& Name() const = 0;
  // Erases the whole drawing to the surface's background colour.
  virtual void Clear() = 0;
  virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  // Axis-parallel rectangle between two opposite corners, given in either order.
  virtual void Rect(float x1, float y1, float x2, float y2, Rgb colour, bool filled) = 0;
  virtual void Circle(float cx, float cy, float radius, Rgb colour) = 0;
  // Arc counter-clockwise on screen from startAngle to endAngle (radians from 3 o'clock),
  // through angle 0 when startAngle is the larger.
  virtual void Arc(float cx, float cy, float radius, float startAngle, float endAngle,
                   Rgb colour) = 0;

  // A surface may keep copies of its drawing, so that a picture drawn again and again (the
  // engine's fixed parts) is restored instead of redrawn. RestoreSnapshot makes the drawing
  // exactly what it was when SaveSnapshot was called with the same key and returns true, or
  // returns false when it keeps no such copy; then the caller draws and may save.
  virtual bool RestoreSnapshot(const std::string& /*key*/) { return false; }
  virtual void SaveSnapshot(const std::string& /*key*/) {}
};

}  // namespace quindara
