// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen: F11 gives the window the screen and its picture the largest scale that fits,
// drawn anew at that scale and centred on the face colour; the zoom keys leave it so; F11 or
// Esc gives the window back at its size, zoom and picture.
#include "ui/full_screen.h"

#include <QScreen>

#include "tests/ui/ui_test_support.h"

namespace quindara::test {
namespace {

TEST(FullScreen, ThePictureFillsAsMuchOfTheScreenAsItsShapeAllows) {
  struct Case {
    QSize screen;
    double zoom;
  };
  const Case cases[] = {
      {{1920, 1080}, 1920.0 / 1219},  // a projector: as wide as the screen
      {{1219, 1064}, 1.0},            // as wide at 100 %
      {{3000, 1064}, 2.0},            // as high at 200 %
      {{1024, 768}, 1024.0 / 1219},   // smaller than the window at 100 %
      {{8000, 4000}, 3.0},            // not beyond the largest zoom
      {{400, 300}, 0.5},              // nor below the smallest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
    EXPECT_DOUBLE_EQ(FullScreen::ZoomToFill(c.screen), c.zoom);
  }
}

TEST(FullScreen, F11FillsTheScreenAndF11OrEscGivesTheWindowBack) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const QRect screen = window->screen()->geometry();
  const QImage before = window->grab().toImage();
  const QColor face = window->palette().color(QPalette::Window);
  QWidget* go = Find(*window, "BtGo");
  for (Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
    SCOPED_TRACE(leave == Qt::Key_F11 ? "F11" : "Esc");
    QTest::keyClick(go, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == screen; }, kWaitMs));
    const double zoom = FullScreen::ZoomToFill(screen.size());
    EXPECT_DOUBLE_EQ(window->Zoom(), zoom);
    // The picture is drawn at its scale, not stretched, and lies centred.
    const QRect stage = window->Stage().geometry();
    EXPECT_EQ(stage.size(), QSize(std::lround(1219 * zoom), std::lround(532 * zoom)));
    EXPECT_EQ(stage.center(), window->rect().center());
    const QImage& frm = window->Frm().Image();
    EXPECT_EQ(frm.size(), stage.size() * frm.devicePixelRatio());
    EXPECT_EQ(Find(*window, "BtGo")->geometry().size(),
              QSize(std::lround(41 * zoom), std::lround(25 * zoom)));
    // The offscreen screen (800 x 600) leaves margins above and below: the face colour.
    const QImage shown = window->grab().toImage();
    ASSERT_GT(stage.top(), 2);
    EXPECT_EQ(shown.pixelColor(screen.width() / 2, stage.top() / 2), face);
    EXPECT_EQ(shown.pixelColor(screen.width() / 2, screen.height() - stage.top() / 2), face);
    // The zoom keys change nothing in full screen.
    for (Qt::Key k : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) {
      QTest::keyClick(go, k, Qt::ControlModifier);
      EXPECT_DOUBLE_EQ(window->Zoom(), zoom);
      EXPECT_EQ(window->geometry(), screen);
    }
    QTest::keyClick(go, leave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(1219, 532); }, kWaitMs));
    EXPECT_DOUBLE_EQ(window->Zoom(), 1.0);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->grab().toImage() == before);
  }
  // Esc alone, out of full screen, does nothing.
  QTest::keyClick(go, Qt::Key_Escape);
  EXPECT_EQ(window->size(), QSize(1219, 532));
}

TEST(FullScreen, TheZoomFromBeforeComesBack) {
  auto window = StartedWindow();
  window->SetZoom(0.75);
  auto* fullScreen = window->findChild<FullScreen*>("FullScreen");
  ASSERT_NE(fullScreen, nullptr);
  fullScreen->Enter();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return window->geometry() == window->screen()->geometry(); }, kWaitMs));
  fullScreen->Leave();
  EXPECT_DOUBLE_EQ(window->Zoom(), 0.75);
  EXPECT_EQ(window->size(), QSize(914, 399));
}

}  // namespace
}  // namespace quindara::test
