// SPDX-License-Identifier: GPL-3.0-or-later
// The small pictures of the window as plain data that every front end draws, antialiased, in
// the picture's own logical pixels: the arrows of BtPp and BtPm, the sun of Image1.
#pragma once

#include <vector>

#include "port/control.h"
#include "port/surface.h"

namespace quindara {

struct PicturePoint {
  double x, y;
};

// A filled shape, outlined where it has an outline: a polygon, or a disc round its centre.
struct PictureShape {
  std::vector<PicturePoint> polygon;  // empty for a disc
  PicturePoint centre{0, 0};
  double radius = 0;
  Rgb fill;
  bool outlined = false;
  Rgb outline;
  double outlineWidth = 0;
};

struct ControlPicture {
  int width, height;  // logical pixels at 100 %
  bool transparent;   // the ground: transparent, or filled with ground
  Rgb ground;
  std::vector<PictureShape> shapes;  // in the order they are drawn
};

// The picture a control shows (BtPp, BtPm, Image1); nullptr for the others.
const ControlPicture* PictureOf(Control control);

}  // namespace quindara
