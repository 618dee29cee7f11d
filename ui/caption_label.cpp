// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace quindara {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

const CaptionLabel::Metrics& CaptionLabel::FontMetrics() const {
  if (!metrics_) {
    const QFontMetrics m = fontMetrics();
    metrics_ = Metrics{m.ascent(), m.descent(), m.capHeight()};
  }
  return *metrics_;
}

QPoint CaptionLabel::TextOrigin() const {
  const QRect area = contentsRect();
  const Metrics& metrics = FontMetrics();
  int baseline = area.top() + metrics.ascent;
  const int overflow = baseline + metrics.descent - (area.bottom() + 1);
  // Rise at most as far as the capitals keep one pixel of room above them.
  const int room = std::max(0, metrics.ascent - metrics.capHeight - 1);
  if (overflow > 0) baseline -= std::min(overflow, room);
  return QPoint(area.left() + std::max(0, indent()), baseline);
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect area = contentsRect();
  // A new text repaints only the client area; the border is drawn when it is exposed.
  if (!area.contains(event->rect())) drawFrame(&p);
  p.setClipRect(area);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(TextOrigin(), text());
}

void CaptionLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) metrics_.reset();
  QLabel::changeEvent(event);
}

}  // namespace quindara
