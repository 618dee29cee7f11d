// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom: the keys and the wheel step through the zoom factors, every control and font grows with
// the zoom, the surfaces are drawn anew at it (at 200 % exactly as at a device pixel ratio of
// 2), every caption fits at every step, and back at 100 % the window is what it was.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "port/control_table.h"
#include "run/frame_loop.h"
#include "tests/ui/ui_test_support.h"
#include "ui/accessibility.h"
#include "ui/caption_label.h"
#include "ui/frame_box.h"
#include "ui/image_surface.h"
#include "ui/picture_box.h"

namespace quindara::test {
namespace {

int ZoomPx(double twips, double zoom) {
  return static_cast<int>(std::nearbyint(twips * zoom / 15));
}

// A window that has drawn start-up and about half a second of Go.
std::unique_ptr<DesktopWindow> WindowWithATrace() {
  auto window = StartedWindow();
  QTimer::singleShot(500, window.get(), [w = window.get()] { BtStop_Click(w->Sim()); });
  QTest::mouseClick(Find<QPushButton>(*window, "BtGo"), Qt::LeftButton);
  EXPECT_GT(Frames(*window), 20);
  return window;
}

TEST(Zoom, KeysAndTheWheelStepThroughTheFactors) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Step {
    std::function<void()> press;
    const char* what;
    double zoom;
  };
  QWidget* go = Find(*window, "BtGo");
  auto key = [&](Qt::Key k, Qt::KeyboardModifiers m) { return [=] { QTest::keyClick(go, k, m); }; };
  auto wheel = [&](int delta) {
    return [=, w = window.get()] {
      const QPointF at(600, 400);
      QWheelEvent e(at, w->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(w, &e);
    };
  };
  const Step steps[] = {
      {key(Qt::Key_Plus, Qt::ControlModifier), "Ctrl++", 1.1},
      {key(Qt::Key_Equal, Qt::ControlModifier), "Ctrl+=", 1.25},
      {key(Qt::Key_Minus, Qt::ControlModifier), "Ctrl+-", 1.1},
      {key(Qt::Key_0, Qt::ControlModifier), "Ctrl+0", 1.0},
      {key(Qt::Key_Minus, Qt::ControlModifier), "Ctrl+-", 0.9},
      {wheel(120), "Ctrl+wheel up", 1.0},
      {wheel(120), "Ctrl+wheel up", 1.1},
      {wheel(-120), "Ctrl+wheel down", 1.0},
      {key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier), "Ctrl and keypad +", 1.1},
      {key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier), "Ctrl and keypad -", 1.0},
      {key(Qt::Key_Minus, Qt::NoModifier), "- alone", 1.0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.press();
    EXPECT_DOUBLE_EQ(window->Zoom(), s.zoom);
    EXPECT_EQ(window->size(), QSize(ZoomPx(18285, s.zoom), ZoomPx(7980, s.zoom)));
    EXPECT_EQ(Find(*window, "BtGo")->geometry(),
              QRect(ZoomPx(13080, s.zoom), 0, ZoomPx(615, s.zoom), ZoomPx(375, s.zoom)));
  }
  // The ends hold.
  for (int i = 0; i < 20; ++i) window->StepZoom(1);
  EXPECT_DOUBLE_EQ(window->Zoom(), 3.0);
  for (int i = 0; i < 20; ++i) window->StepZoom(-1);
  EXPECT_DOUBLE_EQ(window->Zoom(), 0.5);
}

TEST(Zoom, At200PercentThePicturesAreThoseOfDevicePixelRatio2) {
  auto window = WindowWithATrace();
  struct Case {
    const char* name;
    ImageSurface& (*get)(MainWindow&);
    QSize logical;
  };
  const Case cases[] = {
      {"Frm", [](MainWindow& w) -> ImageSurface& { return w.Frm(); }, window->size()},
      {"Pct", [](MainWindow& w) -> ImageSurface& { return w.Pct(); },
       QSize(Px(9735) - 2, Px(7335) - 2)},
  };
  std::vector<QWidget> views(2);
  std::vector<std::unique_ptr<ImageSurface>> references;
  for (size_t i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    views[i].resize(c.logical);
    references.push_back(
        std::make_unique<ImageSurface>(c.name, views[i], c.get(*window).Background(), 2.0));
    c.get(*window).DrawAgainOn(*references.back());
  }
  const QImage frmAt100 = window->Frm().Image().copy();
  window->SetZoom(2.0);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].name);
    const QImage& zoomed = cases[i].get(*window).Image();
    const QImage& reference = references[i]->Image();
    ASSERT_EQ(zoomed.size(), reference.size());
    EXPECT_EQ(zoomed.size(), cases[i].logical * 2);
    EXPECT_TRUE(zoomed == reference);
  }
  // The next frame at 200 % draws at 200 %, and back at 100 % the picture is what it was.
  RunOneFrame(window->Sim(), false);
  EXPECT_EQ(window->Frm().Image().size(), frmAt100.size() * 2);
  window->SetZoom(1.0);
  EXPECT_EQ(window->Frm().Image().size(), frmAt100.size());
}

// The diagram keeps what it drew to draw it again at another zoom. Revolution after revolution
// the trace retraces the same loop: the log keeps it once, and drawn again it still gives the
// picture that every frame's primitive gave.
TEST(Zoom, TheDiagramsLogStaysTheSizeOfOneLoopAndGivesThePictureDrawn) {
  auto window = StartedWindow();
  ImageSurface& pct = window->Pct();
  LatchCounters counters;
  window->Sim().st.Running = true;
  size_t afterFiveRevolutions = 0;
  for (int frame = 1; frame <= 3000; ++frame) {
    DrawFrame(window->Sim(), counters);
    if (frame == 1500) afterFiveRevolutions = pct.Logged();
  }
  window->Sim().st.Running = false;
  // The axes, scales and isotherms, and the loop at most twice; nothing after.
  EXPECT_EQ(pct.Logged(), afterFiveRevolutions);
  EXPECT_LT(pct.Logged(), 2000u);

  QWidget view;
  view.resize(pct.Image().size() / pct.Image().devicePixelRatio());
  ImageSurface again("Pct", view, pct.Background(), pct.Image().devicePixelRatio());
  pct.DrawAgainOn(again);
  EXPECT_TRUE(again.Image() == pct.Image());
}

TEST(Zoom, AtEveryStepTheDrawingGrowsWithTheWindow) {
  auto window = StartedWindow();
  const QColor red(255, 0, 0), white(255, 255, 255);
  for (double zoom : MainWindow::kZoomSteps) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    window->SetZoom(zoom);
    const QImage& frm = window->Frm().Image();
    EXPECT_EQ(frm.size() / frm.devicePixelRatio(), window->size());
    // The hot wall, at (74, 100) at 100 %, and the diagram's white ground beside it.
    const int x = static_cast<int>(std::nearbyint(74 * zoom));
    const int y = static_cast<int>(std::nearbyint(100 * zoom));
    EXPECT_TRUE(ColourNear(frm, x, y, red, 1));
    EXPECT_FALSE(ColourNear(frm, x, static_cast<int>(std::nearbyint(20 * zoom)), red, 1));
    // The engine picture that a screen reader meets covers the wall at every zoom.
    const QRect engine = QAccessible::queryAccessibleInterface(&window->Engine())->rect();
    EXPECT_TRUE(engine.contains(window->mapToGlobal(QPoint(x, y))));
    const QImage& pct = window->Pct().Image();
    EXPECT_EQ(PixelAt(pct, static_cast<int>(600 * zoom), static_cast<int>(50 * zoom)), white);
  }
}

TEST(Zoom, EveryCaptionFitsAtEveryStep) {
  DesktopWindow window;
  for (double zoom : MainWindow::kZoomSteps) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    window.SetZoom(zoom);
    for (const ControlRow& spec : ControlTable()) {
      QWidget* w = window.Widget(spec.control);
      if (!w) continue;  // a marker: a painted shape, with no text
      // Lb1's design-time text gives way to the volume at start-up's first frame; the volumes
      // it shows in use are checked below.
      if (w->isHidden() || spec.text[0] == '\0' || spec.control == Control::Lb1) continue;
      if (spec.kind == Kind::TextBox || spec.kind == Kind::Label ||
          spec.kind == Kind::SunkenLabel || spec.kind == Kind::FlatLabel ||
          spec.kind == Kind::Option || spec.kind == Kind::Button || spec.kind == Kind::FlatFrame)
        ExpectFits(w, QString::fromUtf8(spec.text), zoom);
    }
    for (const char* phase :
         {"compressione  (pseudo isoterma)", "sposta per scaldare  (pseudo isocora)",
          "espansione   (pseudo isoterma)", "sposta per raffreddare  (pseudo isocora)"})
      ExpectFits(Find(window, "LabM(0)"), phase, zoom);
    for (const char* volume : {"0", "1000", "2000", "3000", "5000"})
      ExpectFits(Find(window, "Lb1"), volume, zoom);
  }
}

TEST(Zoom, TheWindowShrinksToFitASmallerScreen) {
  DesktopWindow window;
  // The offscreen platform's screen is 800 x 600: at 50 % the window is 610 x 266.
  const QSize screen = window.screen()->availableSize();
  const double fit = window.ZoomToFit();
  EXPECT_LE(ZoomPx(18285, fit), screen.width());
  EXPECT_LE(ZoomPx(7980, fit) + 40, screen.height());
  EXPECT_LT(fit, 1.0);
  // The next step up would not fit.
  const auto next =
      std::upper_bound(MainWindow::kZoomSteps.begin(), MainWindow::kZoomSteps.end(), fit);
  ASSERT_NE(next, MainWindow::kZoomSteps.end());
  EXPECT_TRUE(ZoomPx(18285, *next) > screen.width() - 12 ||
              ZoomPx(7980, *next) > screen.height() - 48);
}

}  // namespace
}  // namespace quindara::test
