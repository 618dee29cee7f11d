// SPDX-License-Identifier: GPL-3.0-or-later
// The small pictures of the window, drawn by the program: the arrows of BtPp and BtPm and the
// sun of Image1.
#pragma once

#include <QPixmap>

namespace quindara {

inline constexpr QSize kArrowPictureSize{19, 18};
inline constexpr QSize kSunPictureSize{30, 30};

// A black triangle on white, pointing up or down. Zoomed, the picture is zoom times as large
// in logical pixels and drawn at that size.
QPixmap ArrowPicture(bool up, qreal devicePixelRatio, qreal zoom = 1.0);
// A yellow sun disc with pointed rays and a dark outline, on a transparent ground.
QPixmap SunPicture(qreal devicePixelRatio, qreal zoom = 1.0);

}  // namespace quindara
