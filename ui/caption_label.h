// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line label. Its text starts at the top left of the label's client area; where the line
// would reach below the bottom edge, the text rises into the space the font leaves above its
// capitals, so that descenders are not cut off by a tight label.
#pragma once

#include <QLabel>
#include <optional>

namespace quindara {

class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CaptionLabel(QWidget* parent);
  // Where the text is drawn: its left end on the baseline.
  QPoint TextOrigin() const;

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
};

}  // namespace quindara
