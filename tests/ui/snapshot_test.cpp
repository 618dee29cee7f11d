// SPDX-License-Identifier: GPL-3.0-or-later
// The main window keeps a copy of the engine's fixed parts and restores only what the previous
// frame drew over them: the picture, and what reaches the screen, must be exactly those of
// clearing and drawing everything.
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "run/frame_loop.h"
#include "run/startup.h"
#include "tests/ui/ui_test_support.h"

namespace quindara::test {
namespace {

TEST(Snapshots, GiveThePictureOfAFullRedrawInEveryFrame) {
  // At 100 % and at zooms whose device pixel ratio is not whole, where a logical rectangle's
  // edges fall inside device pixels.
  for (double zoom : {1.0, 1.5, 0.67}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    auto restored = StartedWindow();
    auto full = StartedWindow();
    restored->SetZoom(zoom);
    full->SetZoom(zoom);
    full->Frm().KeepSnapshots(false);
    LatchCounters a, b;
    restored->Sim().st.Running = full->Sim().st.Running = true;
    for (int frame = 1; frame <= 400; ++frame) {
      // Both linkages, and the switches between them, with the fixed parts of each.
      if (frame == 100 || frame == 250) {
        OptL_Click(restored->Sim());
        OptL_Click(full->Sim());
      }
      if (frame == 180 || frame == 330) {
        OptR_Click(restored->Sim());
        OptR_Click(full->Sim());
      }
      DrawFrame(restored->Sim(), a);
      DrawFrame(full->Sim(), b);
      ASSERT_EQ(restored->Frm().Image(), full->Frm().Image()) << "frame " << frame;
    }
    restored->Sim().st.Running = full->Sim().st.Running = false;
  }
}

TEST(Snapshots, TheScreenShowsTheWholeFrameAfterEachWait) {
  // Only the pixels that differ from what the screen shows are repainted. A grab of the window
  // (an export, a print) paints it too, before or after the frame's changes reach the screen:
  // that must keep none of them off the screen.
  for (bool grabBeforeShowing : {false, true}) {
    for (double zoom : {1.0, 1.5}) {
      SCOPED_TRACE("zoom " + std::to_string(zoom) + (grabBeforeShowing ? ", grabbed" : ""));
      auto window = StartedWindow();
      window->SetZoom(zoom);
      QCoreApplication::processEvents();
      QScreen* screen = QGuiApplication::primaryScreen();
      LatchCounters counters;
      window->Sim().st.Running = true;
      for (int frame = 1; frame <= 60; ++frame) {
        if (frame == 20) OptL_Click(window->Sim());
        if (frame == 40) OptR_Click(window->Sim());
        DrawFrame(window->Sim(), counters);
        if (grabBeforeShowing && frame % 3 == 0) window->grab();
        QCoreApplication::processEvents();
        if (frame % 5 != 0) continue;
        // What the screen holds, against the window rendered afresh from its images.
        const QImage onScreen = screen->grabWindow(window->winId()).toImage();
        const QImage rendered = window->grab().toImage();
        ASSERT_EQ(onScreen.convertToFormat(QImage::Format_RGB32),
                  rendered.convertToFormat(QImage::Format_RGB32))
            << "frame " << frame;
      }
      window->Sim().st.Running = false;
    }
  }
}

TEST(Snapshots, InsideTheFrameLoopADrawingReachesTheScreenBeforeTheEventLoopSleeps) {
  // Inside the frame loop the surfaces wait for the loop's own flush; a handler that draws and
  // then runs an event loop of its own (a dialog) must still get its drawing onto the screen.
  auto window = StartedWindow();
  QCoreApplication::processEvents();
  QScreen* screen = QGuiApplication::primaryScreen();
  auto onScreen = [&] {
    return screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage before = onScreen();
  window->Sim().loopDepth = 1;
  window->Frm().Rect(1500, 1500, 3000, 3000, kBlack, true);
  QEventLoop dialog;
  QTimer::singleShot(50, &dialog, &QEventLoop::quit);
  dialog.exec();
  const QImage after = onScreen();
  window->Sim().loopDepth = 0;
  EXPECT_NE(after, before);
  EXPECT_EQ(after, window->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace quindara::test
