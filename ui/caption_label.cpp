// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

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

void CaptionLabel::Place(const QRect& geometry) {
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setGeometry(geometry);
  setFixedSize(geometry.size());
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

void CaptionLabel::SetCaption(const QString& text) {
  if (isHidden()) {
    pending_ = text;
    return;
  }
  pending_.reset();
  setText(text);
}

void CaptionLabel::setVisible(bool visible) {
  if (visible && pending_) {
    // Before it is shown, so that the first paint and what assistive technologies are told
    // on showing have the text.
    setText(*pending_);
    pending_.reset();
  }
  QLabel::setVisible(visible);
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect area = contentsRect();
  // A new text repaints only the client area; the border is drawn when it is exposed.
  if (!area.contains(event->rect())) drawFrame(&p);
  p.setClipRect(area);
  if (const QImage* picture = Picture(text())) {
    p.drawImage(area.topLeft(), *picture);
  } else {
    p.setPen(palette().color(QPalette::WindowText));
    DrawText(p, text());
  }
  if (overlay_) {
    p.setClipRegion(event->region());
    overlay_(p);
  }
}

void CaptionLabel::DrawText(QPainter& p, const QString& text) {
  // The runs are laid out from the baseline's left end.
  for (const QGlyphRun& run : Glyphs(text)) p.drawGlyphRun(TextOrigin(), run);
}

const QImage* CaptionLabel::Picture(const QString& text) {
  // At a fractional device pixel ratio the label's pixels need not start on a device pixel,
  // and its text is drawn where it lies.
  const qreal ratio = devicePixelRatioF();
  const QBrush& background = palette().brush(backgroundRole());
  if (ratio != std::floor(ratio) || background.style() != Qt::SolidPattern) return nullptr;
  const QRect area = contentsRect();
  const PictureTerms terms{area, TextOrigin(), ratio, background.color().rgba(),
                           palette().color(QPalette::WindowText).rgba()};
  if (!(terms == pictureTerms_)) {
    pictures_.clear();
    picturesBytes_ = 0;
    pictureTerms_ = terms;
  }
  if (auto it = pictures_.find(text); it != pictures_.end()) return &*it;
  if (area.isEmpty()) return nullptr;
  QImage picture(area.size() * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  if (picturesBytes_ + picture.sizeInBytes() > kPicturesBytesKept) {
    pictures_.clear();
    picturesBytes_ = 0;
  }
  // What the window's painting gives: the label's background, then its text.
  picture.fill(background.color());
  {
    QPainter p(&picture);
    p.translate(-area.topLeft());
    p.setPen(palette().color(QPalette::WindowText));
    DrawText(p, text);
  }
  picturesBytes_ += picture.sizeInBytes();
  return &*pictures_.insert(text, std::move(picture));
}

const QList<QGlyphRun>& CaptionLabel::Glyphs(const QString& text) {
  if (auto it = glyphs_.find(text); it != glyphs_.end()) return *it;
  if (glyphs_.size() >= kGlyphsKept) glyphs_.clear();
  QTextLayout layout(text, font());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  QList<QGlyphRun> runs = layout.glyphRuns();
  // The layout puts the line's top at 0: move the runs so that 0 is the baseline.
  const qreal ascent = line.isValid() ? line.ascent() : 0;
  for (QGlyphRun& run : runs) {
    QList<QPointF> at = run.positions();
    for (QPointF& p : at) p.ry() -= ascent;
    run.setPositions(at);
  }
  return *glyphs_.insert(text, runs);
}

void CaptionLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    metrics_.reset();
    glyphs_.clear();
    pictures_.clear();
    picturesBytes_ = 0;
  }
  QLabel::changeEvent(event);
}

}  // namespace quindara
