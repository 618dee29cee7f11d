// SPDX-License-Identifier: GPL-3.0-or-later
// The small pictures of the window (the arrows of BtPp and BtPm, the sun of Image1), drawn from
// their data in port/control_pictures.h.
#pragma once

#include <QPixmap>

#include "port/control_pictures.h"

namespace quindara {

// The picture at the device pixel ratio; zoomed, it is zoom times as large in logical pixels
// and drawn at that size.
QPixmap DrawnPicture(const ControlPicture& picture, qreal devicePixelRatio, qreal zoom = 1.0);

}  // namespace quindara
