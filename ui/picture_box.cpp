// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "port/control_look.h"

namespace quindara {

// Paints a surface's image inside a bordered box in layers: the image, then the focus ring, then
// the markers. The box owns the border and the focus, while its client view owns the surface and
// does the painting. Build must run before Zoom, which uses the surface that Build creates.
SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::CreateSurface(const std::string& name, QColor background) {
  surface_ = std::make_unique<ImageSurface>(name, *this, background, devicePixelRatioF());
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  if (!surface_) return;
  QPainter p(this);
  ImageSurface& shown = instead_ ? *instead_ : *surface_;
  for (const QRect& r : event->region()) shown.PaintOn(p, r);
  // The form's stage has no ring; a picture box has one while it has the focus.
  if (qobject_cast<PictureBox*>(parentWidget()) && parentWidget()->hasFocus()) {
    p.setClipRegion(event->region());
    const int w = static_cast<int>(std::nearbyint(kFocusRingWidth * Surface().Zoom()));
    QPen pen(palette().color(QPalette::Highlight), w);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A pen straddles its path, so the rectangle is inset by half the width: a ring 3 wide is
    // inset by 1.5 and stays inside the view.
    p.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
  }
  markers_.Paint(p, event->region());
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), client_(new SurfaceView(this)) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  // The ring is painted by the client, so a focus change on the box has to repaint the client.
  client_->update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  client_->update();
}

void PictureBox::Zoom(const QRect& geometry, qreal zoom) {
  // Set before contentsRect() is read, which depends on the border. A zoom of 0.5 rounds to 0 and
  // is raised to 1.
  setLineWidth(std::max(1, static_cast<int>(std::nearbyint(zoom))));
  setGeometry(geometry);
  client_->setGeometry(contentsRect());
  client_->Surface().SetZoom(zoom);
}

void PictureBox::Build(const QRect& geometry, const std::string& name, QColor background) {
  setGeometry(geometry);
  client_->setGeometry(contentsRect());
  client_->setObjectName(QString::fromStdString(name) + " client");
  client_->CreateSurface(name, background);
}

}  // namespace quindara
