// SPDX-License-Identifier: GPL-3.0-or-later
// A flat picture box: a single-line border around a client area that shows a persistent
// drawing surface and holds the box's child controls.
#pragma once

#include <QFrame>
#include <memory>
#include <string>

#include "ui/image_surface.h"
#include "ui/markers.h"

namespace quindara {

// Shows a surface's image; paintEvent only copies it, draws the box's focus ring over it while
// the box has the focus, and the markers over both.
class SurfaceView : public QWidget {
  Q_OBJECT

 public:
  explicit SurfaceView(QWidget* parent);
  // Creates the surface at the view's current size.
  void CreateSurface(const std::string& name, QColor background);
  ImageSurface& Surface() { return *surface_; }
  const ImageSurface& Surface() const { return *surface_; }
  quindara::Markers& Markers() { return markers_; }
  const quindara::Markers& Markers() const { return markers_; }
  // Paints another surface of the same drawing instead of its own while one is given: the
  // drawing at a printer's resolution (ui/print.*). Null gives back its own.
  void ShowInstead(ImageSurface* other) { instead_ = other; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<ImageSurface> surface_;
  quindara::Markers markers_{*this};
  ImageSurface* instead_ = nullptr;
};

class PictureBox : public QFrame {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent);
  // Sizes the box, lays the client area inside the border and creates its surface there.
  void Build(const QRect& geometry, const std::string& name, QColor background);
  // Zoomed: the box at its new place and size with a border zoom times as wide, and the
  // surface drawn anew at the zoom.
  void Zoom(const QRect& geometry, qreal zoom);
  // The client area: the container of the box's controls.
  SurfaceView& Client() { return *client_; }
  ImageSurface& Surface() { return client_->Surface(); }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  SurfaceView* client_;
};

}  // namespace quindara
