// SPDX-License-Identifier: GPL-3.0-or-later
#include "port/control_pictures.h"

#include <cmath>

namespace quindara {
namespace {

// Builds the small pictures from polygons and discs, as data to be drawn elsewhere. PictureOf
// makes all three on its first call, through Arrow and Sun, and then hands out pointers to them.
// Shapes are drawn in list order, so a later one covers an earlier one.
constexpr double kPiExact = 3.14159265358979323846;

// A shape filled and outlined one pixel wide.
PictureShape Outlined(Rgb fill, Rgb outline) {
  PictureShape shape;
  shape.fill = fill;
  shape.outlined = true;
  shape.outline = outline;
  shape.outlineWidth = 1.0;
  return shape;
}

// A black triangle on white, pointing up or down.
ControlPicture Arrow(bool up) {
  ControlPicture p{19, 18, false, Rgb(255, 255, 255), {}};
  const double w = p.width, h = p.height;
  const double tip = up ? 3 : h - 3;
  // Up, the tip is at y 3 and the base at 14; down, they are at 15 and 4, the same height of 11.
  const double base = up ? h - 4 : 4;
  PictureShape triangle;
  triangle.polygon = {{w / 2, tip}, {w - 3, base}, {3, base}};
  triangle.fill = Rgb(0, 0, 0);
  p.shapes.push_back(triangle);
  return p;
}

// A yellow disc with twelve pointed rays and a dark outline, on a transparent ground.
ControlPicture Sun() {
  ControlPicture p{30, 30, true, Rgb(0, 0, 0), {}};
  const PicturePoint centre{p.width / 2.0, p.height / 2.0};
  constexpr int kRays = 12;
  constexpr double kDiscRadius = 8.0;
  constexpr double kRayBase = 7.5;
  constexpr double kRayTip = 14.0;
  // About 9.4° to each side; with rays 30° apart, a gap of some 11° stays between their bases.
  constexpr double kHalfRayWidth = kPiExact / kRays / 1.6;
  const Rgb outline(90, 60, 0);
  auto at = [&](double angle, double radius) {
    // The sine is subtracted because y grows downwards.
    return PicturePoint{centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)};
  };
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * kPiExact * i / kRays;
    PictureShape ray = Outlined(Rgb(255, 220, 0), outline);
    ray.polygon = {at(a - kHalfRayWidth, kRayBase), at(a, kRayTip),
                   at(a + kHalfRayWidth, kRayBase)};
    p.shapes.push_back(ray);
  }
  // Added last, so that its radius of 8 hides the rays' bases at 7.5.
  PictureShape disc = Outlined(Rgb(255, 236, 0), outline);
  disc.centre = centre;
  disc.radius = kDiscRadius;
  p.shapes.push_back(disc);
  return p;
}

}  // namespace

const ControlPicture* PictureOf(Control control) {
  // The pictures live until the program ends; callers must not delete them.
  static const ControlPicture kUp = Arrow(true), kDown = Arrow(false), kSun = Sun();
  switch (control) {
    case Control::BtPp:
      return &kUp;
    case Control::BtPm:
      return &kDown;
    case Control::Image1:
      return &kSun;
    default:
      return nullptr;
  }
}

}  // namespace quindara
