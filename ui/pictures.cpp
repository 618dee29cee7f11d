// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QPainter>
#include <QPolygonF>

namespace quindara {
namespace {

// Renders a picture described as a list of shapes into a pixmap. The ground is filled first and
// the shapes follow in list order, so a later one covers an earlier one.
QColor ColorOf(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QPixmap DrawnPicture(const ControlPicture& picture, qreal devicePixelRatio, qreal zoom) {
  // Sized in device pixels: 20 by 10 at zoom 1.5 and ratio 2 gives 60 by 30.
  QPixmap pixmap(QSize(picture.width, picture.height) * zoom * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(picture.transparent ? QColor(Qt::transparent) : ColorOf(picture.ground));
  QPainter p(&pixmap);
  // Only the zoom is applied here, because the painter already accounts for the pixmap's device
  // pixel ratio.
  p.scale(zoom, zoom);
  p.setRenderHint(QPainter::Antialiasing);
  for (const PictureShape& shape : picture.shapes) {
    if (shape.outlined)
      p.setPen(QPen(ColorOf(shape.outline), shape.outlineWidth));
    else
      p.setPen(Qt::NoPen);
    p.setBrush(ColorOf(shape.fill));
    if (shape.polygon.empty()) {
      p.drawEllipse(QPointF(shape.centre.x, shape.centre.y), shape.radius, shape.radius);
    } else {
      QPolygonF polygon;
      for (const PicturePoint& point : shape.polygon) polygon << QPointF(point.x, point.y);
      p.drawPolygon(polygon);
    }
  }
  return pixmap;
}

}  // namespace quindara
