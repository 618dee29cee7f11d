// SPDX-License-Identifier: GPL-3.0-or-later
// A frame that groups controls: a rectangle with a 3-D etched edge or a plain single line,
// with an optional caption set into its top edge.
#pragma once

#include <QString>
#include <QWidget>

namespace quindara {

class FrameBox : public QWidget {
  Q_OBJECT

 public:
  FrameBox(bool flat, QWidget* parent);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // Zoomed, the edge and the caption's place grow with the zoom (1 at 100 %).
  void SetZoom(qreal zoom);
  int CaptionLeft() const;
  int CaptionGap() const;
  // Left of the caption, in pixels.
  static constexpr int kCaptionLeft = 7;
  // Blank space on either side of the caption, cut out of the edge.
  static constexpr int kCaptionGap = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool flat_;
  QString caption_;
  qreal zoom_ = 1.0;
};

}  // namespace quindara
