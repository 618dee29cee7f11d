// SPDX-License-Identifier: GPL-3.0-or-later
// The frame loop's wait sleeps until the next event instead of polling: each call of the
// window's pump returns only when something has happened, so a frame takes a handful of pump
// calls whatever the speed of the machine, where a polling pump would take thousands.
#include <QTimer>

#include "run/frame_loop.h"
#include "tests/ui/ui_test_support.h"

namespace quindara::test {
namespace {

class CountingWindow : public DesktopWindow {
 public:
  void PumpEvents(bool holdUserInput) override {
    ++pumpCalls;
    MainWindow::PumpEvents(holdUserInput);
  }
  int64_t pumpCalls = 0;
};

TEST(Pump, SleepsUntilTheNextEvent) {
  CountingWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.StartUpDone(); }, kWaitMs));
  Simulator& sim = window.Sim();
  const int64_t framesBefore = sim.framesDrawn;
  window.pumpCalls = 0;
  QTimer::singleShot(300, [&] { BtStop_Click(sim); });
  BtGo_Click(sim);
  const int64_t frames = sim.framesDrawn - framesBefore;
  ASSERT_GT(frames, 10);
  // A tick and the repaint of the frame wake the pump; a few more events may come between.
  EXPECT_LE(window.pumpCalls, 8 * frames) << frames << " frames";
}

}  // namespace
}  // namespace quindara::test
