// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame_box.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quindara {

// Paints a rectangle with an optional caption breaking its top edge. The setters store their value
// and schedule a repaint; paintEvent works out the layout anew from caption, zoom and font. It
// paints in layers, each over the last: edge, background patch, caption text.
FrameBox::FrameBox(bool flat, QWidget* parent) : QWidget(parent), flat_(flat) {
  setAutoFillBackground(true);
}

void FrameBox::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void FrameBox::SetZoom(qreal zoom) {
  zoom_ = zoom;
  update();
}

// At zoom 1.5, 7 gives 10.5, which the default rounding mode takes to the even 10.
int FrameBox::CaptionLeft() const { return static_cast<int>(std::nearbyint(kCaptionLeft * zoom_)); }
int FrameBox::CaptionGap() const { return static_cast<int>(std::nearbyint(kCaptionGap * zoom_)); }

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics metrics = fontMetrics();
  // The edge runs through the middle of the caption's line.
  const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
  // A one-pixel pen draws the far sides at x + width and y + height, hence the 1 taken off: in a
  // widget 100 high with top 8, the lines lie at 8 and 99.
  const QRect edge(0, top, width() - 1, height() - 1 - top);
  const int line = std::max(1, static_cast<int>(std::nearbyint(zoom_)));
  // Filled bars keep a thick edge wholly inside the widget; a wide pen would straddle the
  // rectangle and be cut off at the sides.
  if (flat_ && line > 1) {
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::WindowText));
    const QRect r(0, top, width(), height() - top);
    p.drawRect(r.x(), r.y(), r.width(), line);
    p.drawRect(r.x(), r.bottom() + 1 - line, r.width(), line);
    p.drawRect(r.x(), r.y(), line, r.height());
    p.drawRect(r.right() + 1 - line, r.y(), line, r.height());
    p.setBrush(Qt::NoBrush);
  } else if (flat_) {
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(edge);
  } else {
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(edge.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(edge.adjusted(1, 1, 0, 0));
  }
  if (caption_.isEmpty()) return;
  const QRect text(CaptionLeft(), 0, metrics.horizontalAdvance(caption_), metrics.height());
  p.fillRect(text.adjusted(-CaptionGap(), 0, CaptionGap(), 0), palette().color(QPalette::Window));
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

}  // namespace quindara
