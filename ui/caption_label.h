// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line label. Its text starts at the top left of the label's client area; where the line
// would reach below the bottom edge, the text rises into the space the font leaves above its
// capitals, so that descenders are not cut off by a tight label. A hidden label keeps a new
// text aside and takes it when it is shown: several hidden labels change every frame.
#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace quindara {

class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CaptionLabel(QWidget* parent);
  // Places the label and fixes its size there: a new text then asks its container for no new
  // layout (an event a frame for a label whose text changes every frame).
  void Place(const QRect& geometry);
  // Where the text is drawn: its left end on the baseline.
  QPoint TextOrigin() const;
  // Sets the text now, or, while the label is hidden, when it is next shown.
  void SetCaption(const QString& text);
  // The text last set, shown or waiting to be.
  QString Caption() const { return pending_.value_or(text()); }
  // Shown with the text last set.
  void setVisible(bool visible) override;
  // Paints what lies over the label without being a widget (the diagram's markers), in the
  // label's pixels, after the label itself.
  using Overlay = std::function<void(QPainter&)>;
  void SetOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The font's ascent, descent and capital height, measured once per font: a label whose text
  // changes every frame repaints every frame.
  struct Metrics {
    int ascent, descent, capHeight;
  };
  const Metrics& FontMetrics() const;
  mutable std::optional<Metrics> metrics_;
  // The laid-out glyphs of each text drawn in the present font: Lb1 cycles through the same few
  // hundred volumes every revolution, and shaping a text costs more than drawing its glyphs.
  const QList<QGlyphRun>& Glyphs(const QString& text);
  QHash<QString, QList<QGlyphRun>> glyphs_;
  static constexpr qsizetype kGlyphsKept = 1024;
  void DrawText(QPainter& p, const QString& text);
  // The client area as painted with each text, at a whole device pixel ratio: painting a text
  // met before is one copy instead of drawing its glyphs anew. Null where that copy would not
  // be the very pixels of drawing it (a fractional ratio, a background that is no colour).
  const QImage* Picture(const QString& text);
  // What the pictures kept were painted with; any change drops them.
  struct PictureTerms {
    QRect area;
    QPoint origin;
    qreal ratio = 0;
    QRgb background = 0, text = 0;
    bool operator==(const PictureTerms&) const = default;
  };
  PictureTerms pictureTerms_;
  QHash<QString, QImage> pictures_;
  qsizetype picturesBytes_ = 0;
  static constexpr qsizetype kPicturesBytesKept = 4 << 20;
  std::optional<QString> pending_;
  Overlay overlay_;
};

}  // namespace quindara
