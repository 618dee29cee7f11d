// A drawing surface kept in a QImage: the primitives paint into the image in twips (scaled by
// 1/15 with one-pixel cosmetic pens) and ask the widget that shows it to repaint what changed.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <string>

#include "render/surface.h"

class QPainter;
class QWidget;

namespace quindara {

class ImageSurface final : public Surface {
 public:
  // The image covers the view's whole area at the given device pixel ratio.
  ImageSurface(std::string name, QWidget& view, QColor background, qreal devicePixelRatio);
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  const std::string& Name() const override { return name_; }
  void Clear() override;
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Rect(float x1, float y1, float x2, float y2, Rgb colour, bool filled) override;
  void Circle(float cx, float cy, float radius, Rgb colour) override;
  void Arc(float cx, float cy, float radius, float startAngle, float endAngle, Rgb colour) override;

  const QImage& Image() const { return image_; }
  QColor Background() const { return background_; }
  // How often the surface was cleared: for the main window, the frames drawn.
  int Clears() const { return clears_; }
  // Copies the part of the image under the dirty rectangle (logical pixels) to the painter.
  void PaintOn(QPainter& painter, const QRect& dirty) const;
  // After the window has closed nothing reaches the image any more.
  void Detach() { detached_ = true; }

 private:
  // Runs draw on a painter in twips, then repaints the twips rectangle around the drawing.
  template <typename Draw>
  void Paint(const QRectF& twips, Draw draw);

  std::string name_;
  QWidget& view_;
  QColor background_;
  QImage image_;
  // The logical pixels drawn on since the last clear.
  QRect drawn_;
  int clears_ = 0;
  bool detached_ = false;
};

}  // namespace quindara
