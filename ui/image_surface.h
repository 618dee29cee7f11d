// A drawing surface kept in a QImage: the primitives paint into the image in twips (scaled by
// 1/15 with one-pixel cosmetic pens) and ask the widget that shows it to repaint what changed.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "port/surface.h"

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
  bool RestoreSnapshot(const std::string& key) override;
  void SaveSnapshot(const std::string& key) override;

  // Without snapshots every frame clears and draws everything (for comparison in tests).
  void KeepSnapshots(bool keep) { keepSnapshots_ = keep; }

  const QImage& Image() const {
    EndPainting();
    return image_;
  }
  QColor Background() const { return background_; }
  // How often the surface was cleared.
  int Clears() const { return clears_; }
  // Copies the part of the image under the dirty rectangle (logical pixels) to the painter.
  void PaintOn(QPainter& painter, const QRect& dirty) const;
  // Asks the view to repaint what was drawn or restored since the last flush. It runs by itself
  // when the event loop next runs; the frame loop calls it before it waits.
  void Flush();
  // After the window has closed nothing reaches the image any more.
  void Detach() {
    EndPainting();
    detached_ = true;
  }

 private:
  struct Snapshot {
    std::string key;
    QImage image;
  };

  // Runs draw on the surface's painter in twips, then repaints the twips rectangle around the
  // drawing. One painter serves every primitive until the image is read, cleared or restored.
  template <typename Draw>
  void Paint(const QRectF& twips, Draw draw);
  QPainter& Painter();
  void Use(QPainter& p, Rgb colour, bool filled);
  void EndPainting() const;
  void Invalidate(const QRect& logical);
  // Copies the logical-pixel rectangle from a snapshot into the image.
  void CopyFrom(const QImage& source, const QRect& logical);

  std::string name_;
  QWidget& view_;
  QColor background_;
  QImage image_;
  // The logical pixels drawn on since the last clear.
  QRect drawn_;
  // The snapshots kept, the one the image was last restored from or saved as (empty when the
  // image matches none), and what has been drawn over it since, in logical pixels.
  std::vector<Snapshot> snapshots_;
  bool keepSnapshots_ = true;
  std::string current_;
  std::vector<QRect> drawnOverSnapshot_;
  // Repaints not yet asked of the view, in logical pixels.
  std::vector<QRect> pending_;
  bool flushPosted_ = false;
  mutable std::unique_ptr<QPainter> painter_;
  // The painter's pen and brush, so that they are set only when they change.
  std::optional<Rgb> penColour_;
  std::optional<Rgb> brushColour_;
  int clears_ = 0;
  bool detached_ = false;
};

}  // namespace quindara
