#include "ui/caption_label.h"

#include <QPainter>
#include <algorithm>

namespace quindara {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QPoint CaptionLabel::TextOrigin() const {
  const QRect area = contentsRect();
  const QFontMetrics metrics = fontMetrics();
  int baseline = area.top() + metrics.ascent();
  const int overflow = baseline + metrics.descent() - (area.bottom() + 1);
  // Rise at most as far as the capitals keep one pixel of room above them.
  const int room = std::max(0, metrics.ascent() - metrics.capHeight() - 1);
  if (overflow > 0) baseline -= std::min(overflow, room);
  return QPoint(area.left() + std::max(0, indent()), baseline);
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  p.setClipRect(contentsRect());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(TextOrigin(), text());
}

}  // namespace quindara
