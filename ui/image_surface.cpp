// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/image_surface.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "port/control_table.h"

namespace quindara {
namespace {

constexpr double kFullTurn16 = 360 * 16;

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// One logical pixel wide at any device pixel ratio (a cosmetic width counts device pixels).
QPen CosmeticPen(Rgb colour, qreal devicePixelRatio) {
  QPen pen(ToQColor(colour));
  pen.setWidthF(devicePixelRatio);
  pen.setCosmetic(true);
  return pen;
}

// Radians to QPainter's sixteenths of a degree.
double Sixteenths(double radians) { return radians * 180.0 / std::numbers::pi * 16.0; }

// Joins rectangles that overlap or nearly touch, as long as their union covers little more
// than the two did: fewer, larger repaints and copies, with hardly any pixel more. Each
// rectangle is merged into those kept so far; one that grows is checked against them again,
// so no two that are left could still be joined.
void MergeRects(std::vector<QRect>& rects) {
  constexpr int64_t kSlack = 256;
  auto area = [](int64_t w, int64_t h) { return w * h; };
  size_t kept = 0;
  for (size_t n = 0; n < rects.size(); ++n) {
    QRect r = rects[n];
    bool covered = false;
    for (size_t i = 0; i < kept;) {
      const QRect& k = rects[i];
      // One already kept covers it (a frame repaints much of what it restores): the rest are
      // unchanged, and so is what they join.
      if (k.left() <= r.left() && k.top() <= r.top() && k.right() >= r.right() &&
          k.bottom() >= r.bottom()) {
        covered = true;
        break;
      }
      const int left = std::min(k.left(), r.left()), right = std::max(k.right(), r.right());
      const int top = std::min(k.top(), r.top()), bottom = std::max(k.bottom(), r.bottom());
      if (area(right - left + 1, bottom - top + 1) <=
          area(k.width(), k.height()) + area(r.width(), r.height()) + kSlack) {
        r.setCoords(left, top, right, bottom);
        rects[i] = rects[--kept];
        i = 0;
      } else {
        ++i;
      }
    }
    if (!covered) rects[kept++] = r;
  }
  rects.resize(kept);
}

}  // namespace

ImageSurface::ImageSurface(std::string name, QWidget& view, QColor background,
                           qreal devicePixelRatio)
    : name_(std::move(name)),
      view_(view),
      background_(background),
      image_(view.size() * devicePixelRatio, QImage::Format_RGB32),
      screenRatio_(devicePixelRatio) {
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(background_);
}

QRectF ImageSurface::Extent() const {
  const qreal ratio = Ratio();
  return QRectF(0, 0, image_.width() / ratio, image_.height() / ratio);
}

void ImageSurface::SetZoom(qreal zoom) {
  if (detached_) return;
  EndPainting();
  zoom_ = zoom;
  image_ = QImage(view_.size() * screenRatio_, QImage::Format_RGB32);
  image_.setDevicePixelRatio(screenRatio_);
  image_.fill(background_);
  snapshots_.clear();
  current_.clear();
  drawnOverSnapshot_.clear();
  shown_ = QImage();
  replaying_ = true;
  for (const Drawn& d : drawing_) Replay(d);
  replaying_ = false;
  drawn_ = Extent().toAlignedRect();
  pending_.clear();
  view_.update();
}

void ImageSurface::DrawAgainOn(ImageSurface& other) const {
  for (const Drawn& d : drawing_) other.Replay(d);
}

void ImageSurface::Record(const Drawn& d) {
  if (replaying_) return;
  static_assert(sizeof(Drawn) == 24, "a primitive's bytes are its fields, with no padding");
  if (!runOpen_ || !(d.colour == runColour_)) {
    run_.clear();
    runColour_ = d.colour;
    runOpen_ = true;
  }
  // A short log is kept whole, so a frame of the engine never searches; past that, a primitive
  // is looked for among those logged since the colour changed. One logged before the search
  // began is logged at most once more.
  if (drawing_.size() >= kLogSearchedFrom) {
    std::string bytes(reinterpret_cast<const char*>(&d), sizeof d);
    if (run_.count(bytes) != 0) return;
    run_.insert(std::move(bytes));
  }
  drawing_.push_back(d);
}

void ImageSurface::Replay(const Drawn& d) {
  switch (d.what) {
    case Drawn::What::Line:
      Line(d.a, d.b, d.c, d.d, d.colour);
      break;
    case Drawn::What::Rect:
    case Drawn::What::FilledRect:
      Rect(d.a, d.b, d.c, d.d, d.colour, d.what == Drawn::What::FilledRect);
      break;
    case Drawn::What::Circle:
      Circle(d.a, d.b, d.c, d.colour);
      break;
    case Drawn::What::Arc:
      Arc(d.a, d.b, d.c, d.d, d.e, d.colour);
      break;
  }
}

QPainter& ImageSurface::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    // The image's own ratio scales to device pixels; the zoom is scaled here, since a painter
    // takes no ratio below 1 from its image.
    painter_->scale(zoom_ / kTwipsPerPixel, zoom_ / kTwipsPerPixel);
    pen_.reset();
    brush_.reset();
  }
  return *painter_;
}

void ImageSurface::Use(QPainter& p, std::optional<Rgb> pen, std::optional<Rgb> brush) {
  if (!pen_ || *pen_ != pen) {
    if (pen)
      p.setPen(CosmeticPen(*pen, Ratio()));
    else
      p.setPen(Qt::NoPen);
    pen_ = pen;
  }
  if (!brush_ || *brush_ != brush) {
    if (brush)
      p.setBrush(ToQColor(*brush));
    else
      p.setBrush(Qt::NoBrush);
    brush_ = brush;
  }
}

void ImageSurface::EndPainting() const {
  // Image() and the other readers are const to their callers; what is queued is part of the
  // picture they read.
  const_cast<ImageSurface*>(this)->PaintQueued();
  painter_.reset();
}

void ImageSurface::PrepareToWrite() {
  PaintQueued();
  // The painter draws into the pixels it found when it began: an image shared with a copy
  // would get pixels of its own on the first write, and the painter would go on drawing into
  // the copy's.
  if (painter_ && !image_.isDetached()) painter_.reset();
}

void ImageSurface::MarkDrawn(const QRectF& twips) {
  // The drawing in logical pixels, two pixels wider all round for the pen, cut to the view
  // before it is turned into integers (coordinates far outside are allowed). Where a device
  // pixel is larger than a logical one (zoomed out), two device pixels: a shape thinner than a
  // device pixel is drawn as a line, which reaches a pixel past its end.
  const QRectF pixels(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel,
                      twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel);
  const qreal reach = 2 * std::max(1.0, 1 / Ratio());
  const QRectF dirty = pixels.normalized().adjusted(-reach, -reach, reach, reach) & Extent();
  if (dirty.isEmpty()) return;
  const QRect changed = dirty.toAlignedRect();
  drawn_ |= changed;
  if (!current_.empty()) drawnOverSnapshot_.push_back(changed);
  Invalidate(changed);
}

void ImageSurface::Clear() {
  if (detached_) return;
  PrepareToWrite();
  ++clears_;
  image_.fill(background_);
  drawing_.clear();
  ForgetColourRun();
  // Only what was drawn since the last clear changes on the screen.
  if (!drawn_.isEmpty()) Invalidate(drawn_);
  drawn_ = QRect();
  current_.clear();
  drawnOverSnapshot_.clear();
}

void ImageSurface::SaveSnapshot(const std::string& key) {
  if (detached_ || !keepSnapshots_) return;
  PaintQueued();
  for (Snapshot& snap : snapshots_) {
    if (snap.key == key) {
      snap.image = image_.copy();
      snap.drawing = drawing_;
      current_ = key;
      drawnOverSnapshot_.clear();
      return;
    }
  }
  snapshots_.push_back({key, image_.copy(), drawing_});
  current_ = key;
  drawnOverSnapshot_.clear();
}

bool ImageSurface::RestoreSnapshot(const std::string& key) {
  if (detached_ || !keepSnapshots_) return false;
  const Snapshot* found = nullptr;
  for (const Snapshot& snap : snapshots_)
    if (snap.key == key) found = &snap;
  if (found == nullptr) return false;
  PrepareToWrite();
  drawing_ = found->drawing;
  ForgetColourRun();
  if (current_ == key) {
    // Only what was drawn over the snapshot needs restoring, and only that changes on screen.
    MergeRects(drawnOverSnapshot_);
    for (const QRect& r : drawnOverSnapshot_) {
      CopyFrom(found->image, r);
      Invalidate(r);
    }
  } else {
    CopyFrom(found->image, Extent().toAlignedRect());
    Invalidate(Extent().toAlignedRect());
    drawn_ = Extent().toAlignedRect();
  }
  current_ = key;
  drawnOverSnapshot_.clear();
  return true;
}

void ImageSurface::Invalidate(const QRect& logical) {
  pending_.push_back(logical);
  if (flushPosted_ || (flushComing_ && flushComing_())) return;
  // Drawing outside the frame loop reaches the screen when the event loop next runs.
  flushPosted_ = true;
  QMetaObject::invokeMethod(
      &view_, [this] { Flush(); }, Qt::QueuedConnection);
}

void ImageSurface::Flush() {
  flushPosted_ = false;
  PaintQueued();
  if (pending_.empty()) return;
  // Separate parts of the picture repaint separately: the engine's slider, displacer and crank
  // pins are far apart, and their common bounding box holds mostly pixels that did not change.
  MergeRects(pending_);
  QRegion region;
  if (TracksShown()) {
    // A restored rectangle or a primitive's box holds mostly pixels that are on the screen
    // already: only those that differ are repainted, in as few rectangles as cover them with
    // hardly a pixel more (each is sent to the display on its own).
    changed_.clear();
    for (const QRect& r : pending_) AddChanged(DevicePixels(r), changed_);
    MergeRects(changed_);
    for (const QRect& r : changed_) region += r;
  } else {
    for (const QRect& r : pending_) {
      if (zoom_ == 1.0) {
        region += r;
      } else {
        // Logical pixels at 100 % to the view's pixels, outward.
        region += QRectF(r.x() * zoom_, r.y() * zoom_, r.width() * zoom_, r.height() * zoom_)
                      .toAlignedRect()
                      .adjusted(-1, -1, 1, 1);
      }
    }
  }
  if (!region.isEmpty()) view_.update(region);
  pending_.clear();
}

void ImageSurface::AddChanged(const QRect& device, std::vector<QRect>& changed) const {
  if (device.isEmpty()) return;
  // Device pixels (never negative here) to the view's pixels that hold them.
  const int ratio = static_cast<int>(screenRatio_);
  auto add = [&](int left, int top, int right, int bottom) {
    changed.emplace_back(QPoint(left / ratio, top / ratio), QPoint(right / ratio, bottom / ratio));
  };
  if (shown_.size() != image_.size()) {
    add(device.left(), device.top(), device.right(), device.bottom());
    return;
  }
  const int x0 = device.x(), x1 = device.right();
  int bandTop = -1, bandLeft = 0, bandRight = 0;
  auto endBand = [&](int bottom) {
    if (bandTop < 0) return;
    add(bandLeft, bandTop, bandRight, bottom);
    bandTop = -1;
  };
  const uchar* nowBits = image_.constBits();
  const uchar* wasBits = shown_.constBits();
  const qsizetype stride = image_.bytesPerLine();
  constexpr int kChunk = 16;  // pixels compared at once
  for (int y = device.top(); y <= device.bottom(); ++y) {
    const auto* now = reinterpret_cast<const uint32_t*>(nowBits + y * stride);
    const auto* was = reinterpret_cast<const uint32_t*>(wasBits + y * stride);
    if (std::memcmp(now + x0, was + x0, static_cast<size_t>(x1 - x0 + 1) * 4) == 0) {
      endBand(y - 1);
      continue;
    }
    int left = x0;
    while (left + kChunk <= x1 && std::memcmp(now + left, was + left, kChunk * 4) == 0)
      left += kChunk;
    while (now[left] == was[left]) ++left;
    int right = x1;
    while (right - kChunk >= left &&
           std::memcmp(now + right - kChunk + 1, was + right - kChunk + 1, kChunk * 4) == 0)
      right -= kChunk;
    while (now[right] == was[right]) --right;
    if (bandTop < 0) {
      bandTop = y;
      bandLeft = left;
      bandRight = right;
    } else {
      bandLeft = std::min(bandLeft, left);
      bandRight = std::max(bandRight, right);
    }
  }
  endBand(device.bottom());
}

QRect ImageSurface::DevicePixels(const QRect& logical) const {
  // Every device pixel that the logical rectangle touches, at any ratio: the far edges are
  // rounded up from where they lie, not from the width.
  const qreal dpr = Ratio();
  const int left = static_cast<int>(std::floor(logical.x() * dpr));
  const int top = static_cast<int>(std::floor(logical.y() * dpr));
  const int right = static_cast<int>(std::ceil((logical.x() + logical.width()) * dpr));
  const int bottom = static_cast<int>(std::ceil((logical.y() + logical.height()) * dpr));
  return QRect(left, top, right - left, bottom - top) & image_.rect();
}

void ImageSurface::CopyFrom(const QImage& source, const QRect& logical) {
  const QRect device = DevicePixels(logical);
  if (device.isEmpty()) return;
  const size_t bytes = static_cast<size_t>(device.width()) * 4;
  // The rows found once: each scanLine() asks whether the image is shared.
  uchar* to = image_.bits() + device.x() * 4;
  const uchar* from = source.constBits() + device.x() * 4;
  const qsizetype stride = image_.bytesPerLine(), sourceStride = source.bytesPerLine();
  for (int y = device.top(); y <= device.bottom(); ++y)
    std::memcpy(to + y * stride, from + y * sourceStride, bytes);
}

void ImageSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  if (!AllFinite({x1, y1, x2, y2})) return;
  Draw({Drawn::What::Line, colour, x1, y1, x2, y2, 0});
}

void ImageSurface::Rect(float x1, float y1, float x2, float y2, Rgb colour, bool filled) {
  if (!AllFinite({x1, y1, x2, y2})) return;
  Draw({filled ? Drawn::What::FilledRect : Drawn::What::Rect, colour, x1, y1, x2, y2, 0});
}

void ImageSurface::Circle(float cx, float cy, float radius, Rgb colour) {
  if (!AllFinite({cx, cy, radius})) return;
  Draw({Drawn::What::Circle, colour, cx, cy, radius, 0, 0});
}

void ImageSurface::Arc(float cx, float cy, float radius, float startAngle, float endAngle,
                       Rgb colour) {
  if (!AllFinite({cx, cy, radius, startAngle, endAngle})) return;
  Draw({Drawn::What::Arc, colour, cx, cy, radius, startAngle, endAngle});
}

void ImageSurface::Draw(const Drawn& d) {
  Record(d);
  if (detached_) return;
  switch (d.what) {
    case Drawn::What::Line:
      MarkDrawn(QRectF(QPointF(d.a, d.b), QPointF(d.c, d.d)));
      break;
    case Drawn::What::Rect:
    case Drawn::What::FilledRect:
      MarkDrawn(QRectF(QPointF(d.a, d.b), QPointF(d.c, d.d)));
      break;
    case Drawn::What::Circle:
    case Drawn::What::Arc:
      MarkDrawn(QRectF(d.a - d.c, d.b - d.c, 2 * d.c, 2 * d.c));
      break;
  }
  queued_.push_back(d);
  if (queued_.size() >= kQueuedAtMost) PaintQueued();
}

namespace {

bool SameShape(const ImageSurface::Drawn& x, const ImageSurface::Drawn& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.e == y.e;
}

}  // namespace

void ImageSurface::PaintQueued() {
  using What = Drawn::What;
  // Aliased drawing in an opaque colour sets the same pixels for the same shape, whatever the
  // colour and whatever lies below: a shape drawn again later paints over all of this one. A
  // rectangle's outline is the same with or without its filling. Zoomed out, the pen is
  // thinner than a device pixel and Qt draws it translucent: then everything is painted.
  const bool opaquePen = Ratio() >= 1;
  for (size_t i = 0; i < queued_.size(); ++i) {
    const Drawn& d = queued_[i];
    bool outlineCovered = false, covered = false;
    for (size_t j = i + 1; opaquePen && j < queued_.size() && !covered; ++j) {
      const Drawn& later = queued_[j];
      if (!SameShape(d, later)) continue;
      const bool rects = (d.what == What::Rect || d.what == What::FilledRect) &&
                         (later.what == What::Rect || later.what == What::FilledRect);
      if (rects) {
        outlineCovered = true;
        covered = d.what == What::Rect || later.what == What::FilledRect;
      } else {
        covered = d.what == later.what;
      }
    }
    if (!covered) PaintNow(d, !outlineCovered);
  }
  queued_.clear();
}

void ImageSurface::PaintNow(const Drawn& d, bool outline) {
  QPainter& p = Painter();
  switch (d.what) {
    case Drawn::What::Line:
      Use(p, d.colour, std::nullopt);
      p.drawLine(QPointF(d.a, d.b), QPointF(d.c, d.d));
      break;
    case Drawn::What::Rect:
    case Drawn::What::FilledRect: {
      const bool filled = d.what == Drawn::What::FilledRect;
      const QRectF rect = QRectF(QPointF(d.a, d.b), QPointF(d.c, d.d)).normalized();
      // The outline and the filling have one colour: which is set first does not matter.
      const bool outlineSet = outline && SetOutline(rect, d.colour);
      if (outlineSet && !filled) break;
      if (filled && (outlineSet || !outline) && SetFilling(rect, d.colour)) break;
      Use(p, outline && !outlineSet ? std::optional<Rgb>(d.colour) : std::nullopt,
          filled ? std::optional<Rgb>(d.colour) : std::nullopt);
      p.drawRect(rect);
      break;
    }
    case Drawn::What::Circle:
      Use(p, d.colour, std::nullopt);
      p.drawEllipse(QRectF(d.a - d.c, d.b - d.c, 2 * d.c, 2 * d.c).normalized());
      break;
    case Drawn::What::Arc: {
      // Counter-clockwise from start to end: a negative difference goes round through angle 0.
      double span = Sixteenths(d.e) - Sixteenths(d.d);
      if (span < 0) span += kFullTurn16;
      const int spanSixteenths =
          static_cast<int>(std::nearbyint(std::clamp(span, -kFullTurn16, kFullTurn16)));
      const int start = static_cast<int>(std::nearbyint(std::fmod(Sixteenths(d.d), kFullTurn16)));
      Use(p, d.colour, std::nullopt);
      p.drawArc(QRectF(d.a - d.c, d.b - d.c, 2 * d.c, 2 * d.c).normalized(), start, spanSixteenths);
      break;
    }
  }
}

std::optional<QRect> ImageSurface::OutlinePixels(const QRectF& twips) const {
  // Only where the pixels are known to be those of Qt's one-pixel cosmetic outline: at a ratio
  // of 1 it sets, of a rectangle of at least two device pixels each way that lies inside the
  // image, the edges of the pixels that hold its corners (its corners mapped as the painter
  // maps them). Elsewhere Qt draws it, through a stroker that sets pixel after pixel.
  if (screenRatio_ != 1 || zoom_ != 1) return std::nullopt;
  const double scale = zoom_ / kTwipsPerPixel;
  const double x1 = twips.left() * scale, x2 = (twips.left() + twips.width()) * scale;
  const double y1 = twips.top() * scale, y2 = (twips.top() + twips.height()) * scale;
  if (!(x1 >= 0 && y1 >= 0 && x2 < image_.width() - 1 && y2 < image_.height() - 1))
    return std::nullopt;
  if (x2 - x1 < 2 || y2 - y1 < 2) return std::nullopt;
  return QRect(QPoint(static_cast<int>(x1), static_cast<int>(y1)),
               QPoint(static_cast<int>(x2), static_cast<int>(y2)));
}

namespace {

uint32_t PixelOf(Rgb colour) {
  return 0xff000000u | (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | uint32_t{colour.b};
}

}  // namespace

bool ImageSurface::SetOutline(const QRectF& twips, Rgb colour) {
  const std::optional<QRect> box = OutlinePixels(twips);
  if (!box) return false;
  const int left = box->left(), right = box->right(), top = box->top(), bottom = box->bottom();
  const uint32_t pixel = PixelOf(colour);
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  auto row = [&](int y) { return reinterpret_cast<uint32_t*>(bits + y * stride); };
  std::fill(row(top) + left, row(top) + right + 1, pixel);
  std::fill(row(bottom) + left, row(bottom) + right + 1, pixel);
  for (int y = top + 1; y < bottom; ++y) row(y)[left] = row(y)[right] = pixel;
  return true;
}

bool ImageSurface::SetFilling(const QRectF& twips, Rgb colour) {
  // Where the outline is set directly: Qt's filling lies within the outline's pixels and covers
  // all inside them, and the outline is drawn with the filling or later over it (a panel's),
  // so the whole box filled gives the same picture.
  const std::optional<QRect> box = OutlinePixels(twips);
  if (!box) return false;
  const uint32_t pixel = PixelOf(colour);
  uchar* bits = image_.bits() + box->left() * 4;
  const qsizetype stride = image_.bytesPerLine();
  // The first row set, and copied to the others.
  uchar* first = bits + box->top() * stride;
  std::fill_n(reinterpret_cast<uint32_t*>(first), box->width(), pixel);
  const size_t bytes = static_cast<size_t>(box->width()) * 4;
  for (int y = box->top() + 1; y <= box->bottom(); ++y)
    std::memcpy(bits + y * stride, first, bytes);
  return true;
}

void ImageSurface::PaintOn(QPainter& painter, const QRect& dirty) {
  PaintQueued();
  // What is painted now counts as shown (a grab of the window paints too, without showing
  // anything): what changed before it and was not compared yet is compared first, so that it
  // is repainted on the screen if it differs from what was shown there.
  if (!pending_.empty()) Flush();
  // The image has the view's device pixels, whatever the zoom.
  const qreal dpr = screenRatio_;
  const QRectF source(dirty.x() * dpr, dirty.y() * dpr, dirty.width() * dpr, dirty.height() * dpr);
  // A paint event's region is often many rectangles (the children are cut out of it); under
  // such a clip the raster engine copies the image span by span and hands the spans to a
  // thread pool. Clipped to one rectangle of the region, it copies the lines directly.
  painter.setClipRect(dirty);
  painter.drawImage(QRectF(dirty), image_, source);
  if (!TracksShown()) return;
  if (shown_.size() != image_.size()) {
    shown_ = QImage(image_.size(), QImage::Format_RGB32);
    std::memset(shown_.bits(), 0, static_cast<size_t>(shown_.sizeInBytes()));
  }
  const QRect device = source.toAlignedRect() & image_.rect();
  const size_t bytes = static_cast<size_t>(device.width()) * 4;
  const qsizetype stride = image_.bytesPerLine();
  uchar* to = shown_.bits() + device.x() * 4;
  const uchar* from = image_.constBits() + device.x() * 4;
  for (int y = device.top(); y <= device.bottom(); ++y)
    std::memcpy(to + y * stride, from + y * stride, bytes);
}

}  // namespace quindara
