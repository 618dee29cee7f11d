// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/markers.h"

#include <QAccessible>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace quindara {
namespace {

// As often as the page sends the texts of what changes while running.
constexpr qint64 kToldMs = 250;

}  // namespace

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
  NoteEnd(*m);
}

Markers::End Markers::EndOf(const Marker& marker) const {
  if (marker.form != Form::Rectangle) return End::None;
  const QRect& g = marker.geometry;
  if (g.top() <= 0) return End::Top;
  if (g.y() + g.height() >= view_.height()) return End::Bottom;
  return End::None;
}

Markers::End Markers::Told(Control control) const {
  const Marker* m = Find(control);
  return m ? m->told : End::None;
}

void Markers::NoteEnd(Marker& marker) {
  // While its view is hidden nobody reads it, and no one is told: it is shown as it stands.
  if (!view_.isVisible()) {
    marker.told = EndOf(marker);
    return;
  }
  if (tellPending_ || EndOf(marker) == marker.told) return;
  if (!lastTold_.isValid() || lastTold_.elapsed() >= kToldMs) {
    Tell();
    return;
  }
  tellPending_ = true;
  QTimer::singleShot(kToldMs - lastTold_.elapsed(), &view_, [this] {
    tellPending_ = false;
    Tell();
  });
}

void Markers::Tell() {
  lastTold_.start();
  bool changed = false;
  for (Marker& m : markers_) {
    const End end = EndOf(m);
    changed = changed || end != m.told;
    m.told = end;
  }
  QWidget* box = view_.parentWidget();
  if (!changed || !box || !QAccessible::isActive()) return;
  QAccessibleEvent event(box, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void Markers::SetVisible(Control control, bool visible) {
  Marker* m = FindMutable(control);
  if (!m || m->visible == visible) return;
  m->visible = visible;
  view_.update(m->geometry);
}

void Markers::PaintOne(QPainter& painter, const Marker& marker) const {
  const QRect& g = marker.geometry;
  painter.save();
  // Nothing outside the marker's place, which is what a move repaints: at a fractional device
  // pixel ratio an antialiased edge would reach into device pixels beyond it.
  painter.setClipRect(g, Qt::IntersectClip);
  const End end = EndOf(marker);
  if (end != End::None) {
    // Beyond the scale: an arrowhead across the part of the view the marker covers, its point
    // on the view's edge.
    const QRectF seen = QRectF(g & view_.rect());
    const double point = end == End::Top ? seen.top() : seen.bottom();
    const double base = end == End::Top ? seen.bottom() : seen.top();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(marker.fill);
    painter.drawPolygon(QPolygonF({QPointF(seen.left(), base), QPointF(seen.right(), base),
                                   QPointF(seen.center().x(), point)}));
  } else if (marker.form == Form::Rectangle) {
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
