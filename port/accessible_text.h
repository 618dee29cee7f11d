// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets in the main window, as plain data every front end shares: the
// order in which it reads the controls, the accessible name and the Italian description of
// each, and the two pictures (the engine drawn on the window itself, the PV diagram).
#pragma once

#include <cstddef>

#include "port/control.h"

namespace quindara {

struct AccessibleText {
  // nullptr: the control's visible text, which then is the whole name. Otherwise the name,
  // which contains the visible text where there is one (speech input finds a control by the
  // words it shows).
  const char* name;
  // Appended to the visible text in the name: the unit of a value ("998 cm³").
  const char* unit;
  // What the control does or shows.
  const char* description;
};

// The name and description of a control; an empty description for the controls that have none.
const AccessibleText& AccessibleTextOf(Control control);

// The controls a screen reader may meet, in reading order, each after its container. Where it
// stands for the engine drawn on the window's own surface. A control left out (the diagram's
// marker dots, its axis and isotherm labels, which the diagram's description reads out) is
// never exposed; one listed is exposed while a sighted user can see it: shown, and not covered
// by a shown sibling above it.
inline constexpr Control kEnginePicture = Control::kCount;
const Control* ReadingOrder();
size_t ReadingOrderSize();
bool InReadingOrder(Control control);

// The engine picture, which is not a control of its own.
inline constexpr char kEnginePictureName[] = "Motore";
extern const char kEnginePictureDescription[];
// The part of the window's surface the engine is drawn in, in twips.
inline constexpr int kEnginePictureLeft = 0;
inline constexpr int kEnginePictureTop = 720;
inline constexpr int kEnginePictureWidth = 7200;
inline constexpr int kEnginePictureHeight = 6240;

// The main window's description.
extern const char kFormDescription[];

}  // namespace quindara
