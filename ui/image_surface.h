// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface kept in a QImage: the primitives paint into the image in twips (scaled by
// 1/15 with one-pixel cosmetic pens) and ask the widget that shows it to repaint what changed.
// Zoomed, the image covers the same drawing with more or fewer pixels, drawn as at a device pixel
// ratio of the screen's times the zoom; a new zoom draws again what was drawn since the last
// clear.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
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

  // Makes the image anew for the view's present size at the zoom (1 at 100 %) and draws on it
  // again what was drawn since the last clear. The snapshots are dropped: the next frame makes
  // them at the new scale.
  void SetZoom(qreal zoom);
  qreal Zoom() const { return zoom_; }
  // Draws what this surface has drawn since its last clear onto another, in the same order.
  void DrawAgainOn(ImageSurface& other) const;
  // How many primitives that drawing holds.
  size_t Logged() const { return drawing_.size(); }

  // Without snapshots every frame clears and draws everything (for comparison in tests).
  void KeepSnapshots(bool keep) { keepSnapshots_ = keep; }

  const QImage& Image() const {
    EndPainting();
    return image_;
  }
  QColor Background() const { return background_; }
  // How often the surface was cleared.
  int Clears() const { return clears_; }
  // Copies the part of the image under the dirty rectangle (the view's pixels) to the painter.
  void PaintOn(QPainter& painter, const QRect& dirty);
  // Paints the primitives queued since the image was last painted, but no shape that a later
  // one paints over pixel for pixel. Reading, showing, restoring or clearing the image does it
  // first.
  void PaintQueued();
  // Asks the view to repaint what was drawn or restored since the last flush. It runs by itself
  // when the event loop next runs; the frame loop calls it before it waits.
  void Flush();
  // While this answers true, a flush is sure to come before the event loop next waits (the
  // frame loop's own, before its wait): drawing then posts no flush of its own.
  void SetFlushComing(std::function<bool()> coming) { flushComing_ = std::move(coming); }
  // After the window has closed nothing reaches the image any more.
  void Detach() {
    EndPainting();
    detached_ = true;
  }

  // A primitive as drawn, to draw it again at another zoom.
  struct Drawn {
    enum class What : uint8_t { Line, Rect, FilledRect, Circle, Arc } what;
    Rgb colour;
    float a, b, c, d, e;
  };

 private:
  struct Snapshot {
    std::string key;
    QImage image;
    std::vector<Drawn> drawing;
  };

  // Logs a primitive, repaints the twips rectangle around it and queues it.
  void Draw(const Drawn& d);
  // Marks the twips rectangle around a drawing as drawn, to be restored and repainted.
  void MarkDrawn(const QRectF& twips);
  // Paints one primitive, a rectangle with or without its outline.
  void PaintNow(const Drawn& d, bool outline);
  // Sets the pixels of a rectangle's outline directly where they are known to be those Qt
  // paints; false where it must be painted.
  bool SetOutline(const QRectF& twips, Rgb colour);
  // Sets the pixels of a rectangle's filling directly, where its outline is set directly too;
  // false where it must be painted.
  bool SetFilling(const QRectF& twips, Rgb colour);
  // The device pixels of a rectangle's outline where SetOutline sets it, the edges included.
  std::optional<QRect> OutlinePixels(const QRectF& twips) const;
  // One painter serves every primitive, frame after frame, until the image is read (a reader
  // may keep a copy of it) or made anew.
  QPainter& Painter();
  // The pen's and the brush's colour, none for no pen or no brush.
  void Use(QPainter& p, std::optional<Rgb> pen, std::optional<Rgb> brush);
  // Paints what is queued and ends the painter.
  void EndPainting() const;
  // Paints what is queued before the image's pixels are set directly (restored, cleared).
  void PrepareToWrite();
  void Invalidate(const QRect& logical);
  void Replay(const Drawn& d);
  // Adds a primitive to the log, unless it is one already logged since the colour last changed:
  // aliased drawing in one opaque colour sets the same pixels however often it is repeated, so
  // drawing it again changes nothing. The PV trace retraces the same loop every revolution,
  // and so its log stays the size of one loop.
  void Record(const Drawn& d);
  // The log was cleared or replaced: nothing logged is known to share the current colour.
  void ForgetColourRun() {
    runOpen_ = false;
    run_.clear();
  }
  // Device pixels per logical pixel at 100 %.
  qreal Ratio() const { return screenRatio_ * zoom_; }
  // The drawing's extent in logical pixels at 100 %.
  QRectF Extent() const;
  // Copies the logical-pixel rectangle from a snapshot into the image.
  void CopyFrom(const QImage& source, const QRect& logical);
  // The image's device pixels that a logical-pixel rectangle touches.
  QRect DevicePixels(const QRect& logical) const;
  // Adds, in the view's pixels, the parts of the device rectangle where the image differs
  // from what was last painted on the view: one rectangle per run of rows that differ, from
  // the leftmost to the rightmost pixel that differs in them.
  void AddChanged(const QRect& device, std::vector<QRect>& changed) const;
  // Whether what was painted is known pixel for pixel: the view's pixels are whole device
  // pixels.
  bool TracksShown() const { return screenRatio_ == std::floor(screenRatio_); }

  std::string name_;
  QWidget& view_;
  QColor background_;
  QImage image_;
  qreal screenRatio_;
  qreal zoom_ = 1.0;
  // What was drawn since the last clear, in order; after a snapshot is restored, the snapshot's
  // log and what was drawn since.
  std::vector<Drawn> drawing_;
  // The length of log from which a primitive is looked for before it is logged.
  static constexpr size_t kLogSearchedFrom = 1024;
  // The primitives logged since the colour last changed, as their bytes, and that colour.
  std::unordered_set<std::string> run_;
  Rgb runColour_;
  bool runOpen_ = false;
  bool replaying_ = false;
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
  // What the view was last painted with, in the image's device pixels; pixels never painted
  // are zero, which no pixel of the image is (its alpha is opaque).
  QImage shown_;
  std::vector<QRect> changed_;
  bool flushPosted_ = false;
  std::function<bool()> flushComing_;
  mutable std::unique_ptr<QPainter> painter_;
  // The painter's pen and brush, so that they are set only when they change (unknown, none, or
  // a colour).
  std::optional<std::optional<Rgb>> pen_;
  std::optional<std::optional<Rgb>> brush_;
  // The primitives drawn since the image was last painted, in order: they are painted when the
  // image is next read, shown, restored or cleared, at the latest when this many are queued.
  std::vector<Drawn> queued_;
  static constexpr size_t kQueuedAtMost = 64;
  int clears_ = 0;
  bool detached_ = false;
};

}  // namespace quindara
