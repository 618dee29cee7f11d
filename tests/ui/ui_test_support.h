// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the window tests: finding controls, starting a shown window, reading pixels.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>
#include <ostream>

#include "ui/caption_label.h"
#include "ui/desktop_window.h"
#include "ui/frame_box.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

// GoogleTest prints QStrings as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace quindara::test {

inline constexpr int kWaitMs = 5000;

inline int Px(double twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); }

template <typename T = QWidget>
T* Find(MainWindow& window, const QString& name) {
  if (name == "Frm") return qobject_cast<T*>(&window);
  return window.findChild<T*>(name);
}

// A window shown on the screen, with start-up run to its end.
inline std::unique_ptr<DesktopWindow> StartedWindow() {
  auto window = std::make_unique<DesktopWindow>();
  window->show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->StartUpDone(); }, kWaitMs));
  return window;
}

// How many of the image's pixels have the colour.
inline int CountColour(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

// A marker of the diagram or the gauge by its name, and the view that paints it (it is no
// widget); null for a name of no marker.
inline const Markers::Marker* FindMarker(MainWindow& window, const QString& name) {
  for (const ControlRow& spec : ControlTable())
    if (name == QString::fromUtf8(spec.name)) return window.MarkerOf(spec.control);
  return nullptr;
}
inline SurfaceView& ViewOf(MainWindow& window, const Markers::Marker& marker) {
  return static_cast<PictureBox*>(window.Widget(RowOf(marker.control).container))->Client();
}
// Where the middle of a marker lies on the window.
inline QPoint MarkerCentre(MainWindow& window, const QString& name) {
  const Markers::Marker* marker = FindMarker(window, name);
  EXPECT_NE(marker, nullptr) << name.toStdString();
  if (!marker) return {};
  return ViewOf(window, *marker).mapTo(&window, marker->geometry.center());
}

inline int Frames(MainWindow& window) { return static_cast<int>(window.Sim().framesDrawn); }

// The colour of the logical pixel (x, y) of a surface's image.
inline QColor PixelAt(const QImage& image, int x, int y) {
  const qreal dpr = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

// Whether some pixel within radius logical pixels of (x, y) has the colour.
inline bool ColourNear(const QImage& image, int x, int y, QColor colour, int radius = 1) {
  const qreal dpr = image.devicePixelRatio();
  const int r = static_cast<int>(std::ceil(radius * dpr));
  const int cx = static_cast<int>(x * dpr), cy = static_cast<int>(y * dpr);
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      const int px = cx + dx, py = cy + dy;
      if (image.valid(px, py) && image.pixelColor(px, py) == colour) return true;
    }
  return false;
}

// Whether a text fits its control at the zoom, in the font the control actually got: every inked
// pixel of a label's text inside its client area, a button's text inside its bevel, a frame's
// caption inside its edge.
inline void ExpectFits(QWidget* w, const QString& text, double zoom = 1.0) {
  SCOPED_TRACE(w->objectName().toStdString() + ": " + text.toStdString());
  const QFontMetrics metrics(w->font());
  if (auto* label = qobject_cast<CaptionLabel*>(w)) {
    const QRect ink = metrics.tightBoundingRect(text).translated(label->TextOrigin());
    EXPECT_TRUE(label->contentsRect().contains(ink))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
        << " in " << label->contentsRect().width() << "x" << label->contentsRect().height();
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    const int bevel = static_cast<int>(std::ceil(2 * zoom));
    EXPECT_LE(metrics.horizontalAdvance(text), button->width() - 4 * bevel);
    EXPECT_LE(metrics.height(), button->height() - 2 * bevel);
  } else if (auto* frame = qobject_cast<FrameBox*>(w)) {
    EXPECT_LE(frame->CaptionLeft() + metrics.horizontalAdvance(text) + frame->CaptionGap(),
              frame->width() - 2);
  } else {
    ADD_FAILURE() << "no caption";
  }
}

}  // namespace quindara::test
