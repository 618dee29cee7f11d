// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window as plain data that every front end builds its controls from:
// kind, container, place and size in twips, initial visibility, tab index, text, font and
// colours, in stacking order (first listed on top).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "port/control.h"
#include "port/surface.h"

namespace quindara {

// The container of the controls placed directly on the main window.
inline constexpr Control kForm = Control::kCount;
inline constexpr int kTwipsPerPixel = 15;
// A control's place or size in whole pixels at 100 %: twips / 15, to the nearest (ties to even).
inline int PixelsOf(double twips) {
  return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

enum class Kind {
  Frame,           // frame with the 3-D edge
  FlatFrame,       // frame with a plain single line and a caption
  Option,          // option button, push-button style; the options of one container are a group
  Button,          // command button with a text
  PictureButton,   // command button showing a picture
  TextBox,         // multi-line read-only text box with both scroll bars
  PictureBox,      // flat picture box with a persistent drawing
  Label,           // label without border
  SunkenLabel,     // label with the 3-D single border
  FlatLabel,       // label with a plain single-line border
  CircleShape,     // solid-filled circle
  RectangleShape,  // solid-filled rectangle
  Picture,         // picture shown at its natural size
};

// A colour as the table gives it: one of the system colours or an RGB value.
struct Colour {
  enum class Role { Default, Window, WindowText, Fixed };
  Role role = Role::Default;
  Rgb rgb;
};

struct FontStyle {
  double points = 8.25;
  bool bold = false;
};

// Points at 96 DPI to pixels, as every front end sets its fonts, so that the layout does not
// depend on the screen's DPI setting: 8.25 -> 11, 9.75 -> 13, 13.5 -> 18, 18 -> 24.
inline int FontPixels(double points) {
  return static_cast<int>(std::nearbyint(points * 96.0 / 72.0));
}

struct ControlRow {
  Control control;
  const char* name;  // as the window's objectName: "OpT(2)", "LabM(0)"
  Kind kind;
  Control container;             // kForm for the main window
  int left, top, width, height;  // twips, relative to the container's client area
  bool visible;
  int tabIndex;      // -1 for controls that take no focus
  const char* text;  // UTF-8; empty for none
  FontStyle font;
  Colour background;  // the fill of the shapes
  Colour foreground;  // the text colour; the drawing colour of the picture boxes
};

// Every control, indexed by Control.
const std::array<ControlRow, kControlCount>& ControlTable();
inline const ControlRow& RowOf(Control c) { return ControlTable()[static_cast<size_t>(c)]; }

// The three drawing surfaces, numbered as the page numbers their canvases: the main window
// (Frm), the diagram box, the gauge box.
inline constexpr Control kSurfaceControls[] = {kForm, Control::Pct, Control::PcC};
inline constexpr int SurfaceIndex(Control control) {
  for (int i = 0; i < 3; ++i)
    if (kSurfaceControls[i] == control) return i;
  return -1;
}

// The main window's client area and caption.
inline constexpr int kFormWidthTwips = 18285;
inline constexpr int kFormHeightTwips = 7980;
inline constexpr char kFormCaption[] = "Quindara     by Torvik";

}  // namespace quindara
