#include "ui/image_surface.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/control_table.h"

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

bool Finite(std::initializer_list<float> values) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Radians to QPainter's sixteenths of a degree.
double Sixteenths(double radians) { return radians * 180.0 / std::numbers::pi * 16.0; }

}  // namespace

ImageSurface::ImageSurface(std::string name, QWidget& view, QColor background,
                           qreal devicePixelRatio)
    : name_(std::move(name)),
      view_(view),
      background_(background),
      image_(view.size() * devicePixelRatio, QImage::Format_RGB32) {
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(background_);
}

template <typename Draw>
void ImageSurface::Paint(const QRectF& twips, Draw draw) {
  if (detached_) return;
  {
    QPainter painter(&image_);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    draw(painter);
  }
  // The drawing in logical pixels, one pixel wider all round for the pen, cut to the view
  // before it is turned into integers (coordinates far outside are allowed).
  const QRectF pixels(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel,
                      twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel);
  const QRectF dirty = pixels.normalized().adjusted(-2, -2, 2, 2) & QRectF(view_.rect());
  if (dirty.isEmpty()) return;
  const QRect changed = dirty.toAlignedRect();
  drawn_ |= changed;
  view_.update(changed);
}

void ImageSurface::Clear() {
  if (detached_) return;
  ++clears_;
  image_.fill(background_);
  // Only what was drawn since the last clear changes on the screen.
  if (!drawn_.isEmpty()) view_.update(drawn_);
  drawn_ = QRect();
}

void ImageSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  if (!Finite({x1, y1, x2, y2})) return;
  const QPointF a(x1, y1), b(x2, y2);
  Paint(QRectF(a, b), [&](QPainter& p) {
    p.setPen(CosmeticPen(colour, image_.devicePixelRatio()));
    p.drawLine(a, b);
  });
}

void ImageSurface::Rect(float x1, float y1, float x2, float y2, Rgb colour, bool filled) {
  if (!Finite({x1, y1, x2, y2})) return;
  const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  Paint(box, [&](QPainter& p) {
    p.setPen(CosmeticPen(colour, image_.devicePixelRatio()));
    if (filled) p.setBrush(ToQColor(colour));
    p.drawRect(box);
  });
}

void ImageSurface::Circle(float cx, float cy, float radius, Rgb colour) {
  if (!Finite({cx, cy, radius})) return;
  const QRectF box(cx - radius, cy - radius, 2 * radius, 2 * radius);
  Paint(box, [&](QPainter& p) {
    p.setPen(CosmeticPen(colour, image_.devicePixelRatio()));
    p.drawEllipse(box.normalized());
  });
}

void ImageSurface::Arc(float cx, float cy, float radius, float startAngle, float endAngle,
                       Rgb colour) {
  if (!Finite({cx, cy, radius, startAngle, endAngle})) return;
  const QRectF box(cx - radius, cy - radius, 2 * radius, 2 * radius);
  // Counter-clockwise from start to end: a negative difference goes round through angle 0.
  double span = Sixteenths(endAngle) - Sixteenths(startAngle);
  if (span < 0) span += kFullTurn16;
  const int spanSixteenths =
      static_cast<int>(std::nearbyint(std::clamp(span, -kFullTurn16, kFullTurn16)));
  const int start =
      static_cast<int>(std::nearbyint(std::fmod(Sixteenths(startAngle), kFullTurn16)));
  Paint(box, [&](QPainter& p) {
    p.setPen(CosmeticPen(colour, image_.devicePixelRatio()));
    p.drawArc(box.normalized(), start, spanSixteenths);
  });
}

void ImageSurface::PaintOn(QPainter& painter, const QRect& dirty) const {
  const qreal dpr = image_.devicePixelRatio();
  const QRectF source(dirty.x() * dpr, dirty.y() * dpr, dirty.width() * dpr, dirty.height() * dpr);
  painter.drawImage(QRectF(dirty), image_, source);
}

}  // namespace quindara
