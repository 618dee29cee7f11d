// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace quindara {

void ConfigurePlatform() {
  // On X11, Qt hands its backing store to the server through shared memory, and before it
  // paints into memory the server may still read it waits for a reply from the server: one
  // more sleep and wake-up per frame, the most expensive part of a frame that changes a few
  // thousand pixels a hundred times a second. Sending those pixels over the socket instead
  // takes less CPU and shows the same picture. (Qt reads only whether the variable is set.)
  qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

}  // namespace quindara
