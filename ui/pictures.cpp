// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace quindara {
namespace {

// Draws small pictures by program at a given zoom and device pixel ratio. BlankPicture allocates
// device pixels and records the ratio, so a painter on the pixmap works in logical pixels. Each
// picture then scales that painter by the zoom and keeps its coordinates unzoomed.
QPixmap BlankPicture(QSize size, qreal devicePixelRatio, qreal zoom, QColor ground) {
  // QSize rounds after each factor: 19 by 18 at zoom 1.5 gives 29 by 27, then 58 by 54 at ratio 2.
  QPixmap pixmap(size * zoom * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(ground);
  return pixmap;
}

}  // namespace

QPixmap ArrowPicture(bool up, qreal devicePixelRatio, qreal zoom) {
  QPixmap pixmap = BlankPicture(kArrowPictureSize, devicePixelRatio, zoom, Qt::white);
  QPainter p(&pixmap);
  p.scale(zoom, zoom);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const qreal w = kArrowPictureSize.width();
  const qreal h = kArrowPictureSize.height();
  // With y growing downwards, the up arrow runs from 3 to 14 and the down arrow from 15 to 4, both
  // 11 high.
  const qreal tip = up ? 3 : h - 3;
  const qreal base = up ? h - 4 : 4;
  p.drawPolygon(QPolygonF({QPointF(w / 2, tip), QPointF(w - 3, base), QPointF(3, base)}));
  return pixmap;
}

QPixmap SunPicture(qreal devicePixelRatio, qreal zoom) {
  QPixmap pixmap = BlankPicture(kSunPictureSize, devicePixelRatio, zoom, Qt::transparent);
  QPainter p(&pixmap);
  p.scale(zoom, zoom);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(kSunPictureSize.width() / 2.0, kSunPictureSize.height() / 2.0);
  constexpr int kRays = 12;
  constexpr qreal kDiscRadius = 8.0;
  constexpr qreal kRayBase = 7.5;
  constexpr qreal kRayTip = 14.0;
  // In degrees 15 / 1.6 = 9.375, so a ray spans 18.75 of its 30 and leaves a gap.
  constexpr qreal kHalfRayWidth = std::numbers::pi / kRays / 1.6;
  const QColor outline(90, 60, 0);
  p.setPen(QPen(outline, 1.0));
  p.setBrush(QColor(255, 220, 0));
  for (int i = 0; i < kRays; ++i) {
    const qreal a = 2 * std::numbers::pi * i / kRays;
    auto at = [&](qreal angle, qreal radius) {
      return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    };
    p.drawPolygon(QPolygonF(
        {at(a - kHalfRayWidth, kRayBase), at(a, kRayTip), at(a + kHalfRayWidth, kRayBase)}));
  }
  // Drawn last, the disc of radius 8 hides the ray bases at 7.5.
  p.setBrush(QColor(255, 236, 0));
  p.drawEllipse(centre, kDiscRadius, kDiscRadius);
  return pixmap;
}

}  // namespace quindara
