// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/markers.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>

namespace quindara {

void Markers::Add(Control control, Form form, QColor fill, const QRect& geometry, bool visible) {
  markers_.push_back({control, form, fill, geometry, visible});
}

const Markers::Marker* Markers::Find(Control control) const {
  for (const Marker& m : markers_)
    if (m.control == control) return &m;
  return nullptr;
}

Markers::Marker* Markers::FindMutable(Control control) {
  return const_cast<Marker*>(Find(control));
}

void Markers::SetGeometry(Control control, const QRect& geometry) {
  Marker* m = FindMutable(control);
  if (!m || m->geometry == geometry) return;
  if (m->visible) {
    view_.update(m->geometry);
    view_.update(geometry);
  }
  m->geometry = geometry;
}

void Markers::SetVisible(Control control, bool visible) {
  Marker* m = FindMutable(control);
  if (!m || m->visible == visible) return;
  m->visible = visible;
  view_.update(m->geometry);
}

void Markers::PaintOne(QPainter& painter, const Marker& marker) {
  const QRect& g = marker.geometry;
  painter.save();
  // Nothing outside the marker's place, which is what a move repaints: at a fractional device
  // pixel ratio an antialiased edge would reach into device pixels beyond it.
  painter.setClipRect(g, Qt::IntersectClip);
  if (marker.form == Form::Rectangle) {
    painter.fillRect(g, marker.fill);
  } else {
    // A circle is as wide as the shorter side and sits in the middle of its place.
    const int diameter = std::min(g.width(), g.height());
    const QRect square(g.x() + (g.width() - diameter) / 2, g.y() + (g.height() - diameter) / 2,
                       diameter, diameter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(marker.fill);
    painter.drawEllipse(square);
  }
  painter.restore();
}

void Markers::Paint(QPainter& painter, const QRegion& region) const {
  bool clipped = false;
  // From the bottom of the stack up.
  for (auto it = markers_.rbegin(); it != markers_.rend(); ++it) {
    if (!it->visible || !region.intersects(it->geometry)) continue;
    if (!clipped) {
      painter.setClipRegion(region);
      clipped = true;
    }
    PaintOne(painter, *it);
  }
}

void Markers::PaintOver(QPainter& painter, Control below, const QRect& belowGeometry) const {
  bool translated = false;
  for (auto it = markers_.rbegin(); it != markers_.rend(); ++it) {
    // The table lists controls in the order of their Control values: one listed earlier lies
    // above.
    if (!it->visible || !it->geometry.intersects(belowGeometry) || it->control > below) continue;
    if (!translated) {
      painter.save();
      painter.translate(-belowGeometry.topLeft());
      translated = true;
    }
    PaintOne(painter, *it);
  }
  if (translated) painter.restore();
}

}  // namespace quindara
