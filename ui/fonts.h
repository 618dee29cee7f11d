// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the window: Liberation Sans, embedded, stands in for "MS Sans Serif", and every
// size is set in pixels so that the layout does not depend on the screen's DPI setting.
#pragma once

#include <QFont>

#include "port/control_table.h"

namespace quindara {

// The family the controls ask for.
inline constexpr char kControlFamily[] = "MS Sans Serif";
// The face that stands in for it.
inline constexpr char kStandInFamily[] = "Liberation Sans";

// Registers the embedded fonts and the substitution, once per process.
void LoadFonts();
// The control's font; zoomed, its pixel size grows with the zoom (1 at 100 %).
QFont ControlFont(const FontStyle& spec, double zoom = 1.0);
// The font condensed, its stretch narrowed, until the one-line text takes at most room pixels;
// the font itself where the text fits already.
QFont FittedFont(const QFont& font, const QString& text, int room);

}  // namespace quindara
