// SPDX-License-Identifier: GPL-3.0-or-later
// How the controls look beyond the table's colours, as both front ends draw them: the selected
// option's face and text, the rings that show the focus, and the torque marker beyond its
// scale.
#pragma once

#include "port/surface.h"

namespace quindara {

// The selected option: the face colour the desktop's style shades the button from, and the
// face and edge that style paints from it (which the page paints). Against the face of the
// unselected options (#efefef) it stands out at 6.8:1, and its white text at 7.8:1.
inline constexpr Rgb kSelectedFace(0x10, 0x44, 0x6c);
inline constexpr Rgb kSelectedFacePainted(43, 86, 118);
inline constexpr Rgb kSelectedEdgePainted(68, 106, 134);
inline constexpr Rgb kSelectedText(255, 255, 255);

// The focus ring of a button: this wide, this far inside its edge, dark blue on a light face
// and in the selected text's colour on a selected one. A picture box's ring lies just inside
// its border, as wide, in the selection colour.
inline constexpr int kFocusRingWidth = 2;
inline constexpr int kFocusRingInset = 3;
inline constexpr Rgb kFocusRing(0x10, 0x44, 0x6c);
inline constexpr Rgb kPictureBoxFocusRing(0x30, 0x8c, 0xc6);

// The torque marker beyond an end of its scale (shown with the instruments): the core puts it
// at that end of its box, this tall in twips, clear of the scale's last tick; a rectangle
// marker that reaches an end of its box is drawn there as an arrowhead, its point on the box's
// edge and its base across the box, pointing out of the scale.
inline constexpr int kGaugeBeyondHeight = 150;

}  // namespace quindara
