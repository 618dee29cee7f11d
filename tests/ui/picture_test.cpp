// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window as the screen shows it after start-up: a grab of the window, checked at a
// few points that prove each layer is there.
#include <QPixmap>

#include "tests/ui/ui_test_support.h"
#include "ui/picture_box.h"

namespace quindara::test {
namespace {

TEST(Picture, AfterStartUpEveryLayerIsOnTheScreen) {
  auto window = StartedWindow();
  QTest::qWait(50);
  const QImage shot = window->grab().toImage();
  auto* pct = Find<PictureBox>(*window, "Pct");
  ASSERT_NE(pct, nullptr);
  // Diagram coordinates in twips to window pixels: the diagram origin lies at (300, 7000) of
  // the box's client area.
  const QPoint client = pct->Client().mapTo(window.get(), QPoint(0, 0));
  auto diagram = [&](double x, double y) {
    return QPoint(client.x() + Px(300 + x), client.y() + Px(7000 + y));
  };
  // The markers are painted by the diagram's view.
  auto centre = [&](const char* name) { return MarkerCentre(*window, name); };
  const SimState& s = window->Sim().st;

  struct Point {
    const char* what;
    QPoint at;
    QColor colour;
    int radius;
  };
  const Point points[] = {
      {"hot wall", {Px(1115), Px(800 + 1000)}, QColor(255, 0, 0), 0},
      {"cold wall", {Px(1825), Px(800 + 1000)}, QColor(0, 0, 255), 0},
      {"grey ring at 3 o'clock", {Px(5650 + 1305), Px(800 + 3000)}, QColor(150, 150, 150), 1},
      {"white slider block", {Px(s.SlideX + 200), Px(800 + 3500)}, QColor(255, 255, 255), 0},
      {"25°C isotherm's end", diagram(8400, -60000.0 * 298 / 8400), QColor(0, 255, 0), 1},
      {"50°C isotherm's end", diagram(8400, -60000.0 * 323 / 8400), QColor(0, 0, 255), 1},
      {"200°C isotherm's end", diagram(8400, -60000.0 * 473 / 8400), QColor(255, 0, 0), 1},
      {"atmospheric line", diagram(1500, s.AtmY), QColor(0, 0, 0), 1},
      {"calibration square", diagram(250, s.AtmY / 20), QColor(0, 255, 0), 0},
      {"diagram background", diagram(8800, -5000), QColor(255, 255, 255), 0},
      {"current-point marker over the trace", centre("Sp0"), QColor(255, 0, 0), 0},
      {"pressure marker over the axis", centre("Spy"), QColor(255, 0, 0), 0},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(p.what);
    EXPECT_TRUE(ColourNear(shot, p.at.x(), p.at.y(), p.colour, p.radius))
        << "at " << p.at.x() << "," << p.at.y() << " found "
        << PixelAt(shot, p.at.x(), p.at.y()).name().toStdString();
  }
}

}  // namespace
}  // namespace quindara::test
