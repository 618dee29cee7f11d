#include "ui/frame_box.h"

#include <QPainter>

namespace quindara {

FrameBox::FrameBox(bool flat, QWidget* parent) : QWidget(parent), flat_(flat) {
  setAutoFillBackground(true);
}

void FrameBox::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics metrics = fontMetrics();
  // The edge runs through the middle of the caption's line.
  const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
  const QRect edge(0, top, width() - 1, height() - 1 - top);
  if (flat_) {
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(edge);
  } else {
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(edge.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(edge.adjusted(1, 1, 0, 0));
  }
  if (caption_.isEmpty()) return;
  const QRect text(kCaptionLeft, 0, metrics.horizontalAdvance(caption_), metrics.height());
  p.fillRect(text.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().color(QPalette::Window));
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

}  // namespace quindara
