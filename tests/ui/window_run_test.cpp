// SPDX-License-Identifier: GPL-3.0-or-later
// The shown window driven like a user: start-up on the first activation, Go and Stop, the
// close request while running and after Stop, the options, and the hidden controls.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "run/dispatch.h"
#include "run/frame_loop.h"
#include "run/option_groups.h"
#include "tests/ui/ui_test_support.h"
#include "ui/accessibility.h"

namespace quindara::test {
namespace {

QPushButton* Button(MainWindow& window, const char* name) {
  auto* button = Find<QPushButton>(window, name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

void Click(MainWindow& window, const char* name) {
  QTest::mouseClick(Button(window, name), Qt::LeftButton);
}

// Runs during a run: a click on Go returns only when the run has ended, so what a test does
// meanwhile is scheduled before the click. A watchdog stops a run that nothing else stops.
class DuringRun {
 public:
  DuringRun(MainWindow& window, int afterMs, std::function<void()> action) : window_(window) {
    QTimer::singleShot(afterMs, &guard_, std::move(action));
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
      ADD_FAILURE() << "the run was never stopped";
      BtStop_Click(window_.Sim());
    });
    watchdog_.start(kWaitMs);
  }

 private:
  MainWindow& window_;
  QObject guard_;
  QTimer watchdog_;
};

TEST(StartUp, RunsAfterShowWithItsSevenFramesAndSelections) {
  auto window = StartedWindow();
  ASSERT_TRUE(window->StartUpDone());
  EXPECT_EQ(Frames(*window), 7);
  EXPECT_TRUE(Button(*window, "OpV(0)")->isChecked());
  EXPECT_TRUE(Button(*window, "OpT(1)")->isChecked());
  EXPECT_FALSE(Button(*window, "OptL")->isChecked());
  EXPECT_FALSE(Button(*window, "OptR")->isChecked());
  EXPECT_TRUE(window->Sim().st.Rotary);
  // The membrane chamber's volume replaced the design-time caption.
  EXPECT_NE(Find<QLabel>(*window, "Lb1")->text(), "Label1");
  // The report box was placed over the engine area and stays hidden.
  QWidget* report = Find(*window, "Tx1");
  EXPECT_EQ(report->geometry(), QRect(Px(5), Px(5), Px(8500), Px(7200)));
  EXPECT_TRUE(report->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), Find(*window, "BtGo"));
}

TEST(StartUp, LaterActivationsChangeNothing) {
  auto window = StartedWindow();
  const double angle = window->Sim().st.CrankAngle;
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::qWait(MainWindow::kStartUpFallbackMs + 50);
  EXPECT_EQ(Frames(*window), 7);
  EXPECT_EQ(window->Sim().st.CrankAngle, angle);
}

TEST(RunControl, GoRunsUntilStopAndCloseIsRefusedMeanwhile) {
  auto window = StartedWindow();
  const int before = Frames(*window);
  bool closeAccepted = true, visibleAfterClose = false, exitHidden = false;
  int framesAtStop = 0;
  DuringRun during(*window, 200, [&] {
    exitHidden = Find(*window, "btexit")->isHidden();
    closeAccepted = window->close();
    visibleAfterClose = window->isVisible();
    window->RequestClose();  // the "X" button's request goes the same way
    visibleAfterClose = visibleAfterClose && window->isVisible();
    framesAtStop = Frames(*window);
    Click(*window, "BtStop");
  });
  Click(*window, "BtGo");
  EXPECT_TRUE(exitHidden);
  EXPECT_FALSE(closeAccepted);
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_FALSE(window->Closed());
  // About one frame per 10 ms tick for 200 ms, and at most the frame in progress after Stop.
  EXPECT_GT(framesAtStop - before, 5);
  EXPECT_LE(Frames(*window) - framesAtStop, 1);
  EXPECT_FALSE(window->Sim().st.Running);
  EXPECT_FALSE(Find(*window, "btexit")->isHidden());

  EXPECT_TRUE(window->close());
  EXPECT_TRUE(window->Closed());
  EXPECT_FALSE(window->isVisible());
}

// The timer ticks only for a waiting frame loop: an idle window does not wake every 10 ms, and
// every frame still gets its tick (a single step would hang without one).
TEST(RunControl, TheTimerPausesWhileNoFrameLoopWaits) {
  auto window = StartedWindow();
  auto* tim = window->findChild<QTimer*>("Tim");
  ASSERT_NE(tim, nullptr);
  QTest::qWait(50);
  EXPECT_FALSE(tim->isActive());

  const int beforeStep = Frames(*window);
  Click(*window, "BtStep");
  EXPECT_EQ(Frames(*window), beforeStep + 1);

  QTest::qWait(50);
  EXPECT_FALSE(tim->isActive());
  bool activeDuringRun = false;
  const int beforeRun = Frames(*window);
  DuringRun during(*window, 200, [&] {
    activeDuringRun = tim->isActive();
    Click(*window, "BtStop");
  });
  Click(*window, "BtGo");
  EXPECT_TRUE(activeDuringRun);
  EXPECT_GT(Frames(*window) - beforeRun, 5);
  QTest::qWait(50);
  EXPECT_FALSE(tim->isActive());
}

TEST(RunControl, TheExitButtonClosesTheWindowAfterStop) {
  auto window = StartedWindow();
  DuringRun during(*window, 100, [&] { Click(*window, "BtStop"); });
  Click(*window, "BtGo");
  Click(*window, "btexit");
  EXPECT_TRUE(window->Closed());
  EXPECT_FALSE(window->isVisible());
}

TEST(RunControl, CloseAcceptedInTheLastWaitEndsTheRunWithoutDrawingAgain) {
  auto window = StartedWindow();
  int framesAtClose = 0;
  bool accepted = false;
  DuringRun during(*window, 150, [&] {
    Click(*window, "BtStop");
    // Still inside the wait of the frame in progress.
    accepted = window->close();
    framesAtClose = Frames(*window);
  });
  Click(*window, "BtGo");
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(window->Closed());
  EXPECT_EQ(Frames(*window), framesAtClose);
  // Nothing reaches the controls or the surfaces any more.
  const QImage pct = window->Pct().Image().copy();
  window->Pct().Rect(0, 0, 9000, 7000, kRed, true);
  window->Frm().Clear();
  EXPECT_EQ(window->Pct().Image(), pct);
  EXPECT_EQ(Frames(*window), framesAtClose);
  window->SetCaption(Control::Lb1, "changed");
  window->SetVisible(Control::Tx1, true);
  EXPECT_NE(Find<QLabel>(*window, "Lb1")->text(), "changed");
  EXPECT_TRUE(Find(*window, "Tx1")->isHidden());
  const int clicksBefore = Frames(*window);
  Click(*window, "BtClear");
  EXPECT_EQ(Frames(*window), clicksBefore);
}

TEST(RunControl, SpaceOnTheFocusedGoButtonStartsTheRun) {
  auto window = StartedWindow();
  QWidget* go = Find(*window, "BtGo");
  ASSERT_TRUE(go->hasFocus());
  const int before = Frames(*window);
  DuringRun during(*window, 150, [&] { Click(*window, "BtStop"); });
  QTest::keyClick(go, Qt::Key_Space);
  EXPECT_GT(Frames(*window) - before, 5);
  EXPECT_FALSE(window->Sim().st.Running);
}

TEST(Options, AClickSelectsAndAppliesANewOptionAndIgnoresTheSelectedOne) {
  auto window = StartedWindow();
  const SimState& s = window->Sim().st;
  struct Step {
    const char* click;
    bool drawsFrames;  // the setting clears the diagram, which draws a frame
    const char* checkedAfter;
  };
  const Step steps[] = {
      {"OpT(1)", false, "OpT(1)"},  // already selected by start-up
      {"OpT(2)", true, "OpT(2)"},  {"OpT(2)", false, "OpT(2)"}, {"OpV(0)", false, "OpV(0)"},
      {"OpV(3)", true, "OpV(3)"},  {"OpV(3)", false, "OpV(3)"}, {"OpV(1)", true, "OpV(1)"},
      {"OptL", false, "OptL"},     {"OptL", false, "OptL"},     {"OptR", false, "OptR"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.click);
    const int before = Frames(*window);
    Click(*window, step.click);
    EXPECT_EQ(Frames(*window) > before, step.drawsFrames);
    EXPECT_TRUE(Button(*window, step.checkedAfter)->isChecked());
  }
  EXPECT_EQ(s.TempIndex, 2);
  EXPECT_EQ(s.MembraneVol, 2000);
  EXPECT_TRUE(s.Rotary);
  Click(*window, "OptL");
  EXPECT_FALSE(s.Rotary);
  EXPECT_FALSE(Button(*window, "OptR")->isChecked());
}

TEST(Options, ShowSelectedChecksWithoutRaisingTheClick) {
  auto window = StartedWindow();
  const int before = Frames(*window);
  ShowOptionSelected(window->Sim(), Control::OpT3);
  EXPECT_TRUE(Button(*window, "OpT(3)")->isChecked());
  EXPECT_FALSE(Button(*window, "OpT(1)")->isChecked());
  EXPECT_EQ(Frames(*window), before);
  EXPECT_EQ(window->Sim().st.TempIndex, 1);
  // The option shown selected counts as the selected one for the next click.
  Click(*window, "OpT(3)");
  EXPECT_EQ(Frames(*window), before);
  Click(*window, "OpT(0)");
  EXPECT_GT(Frames(*window), before);
  EXPECT_EQ(window->Sim().st.TempIndex, 0);
}

TEST(Controls, HiddenOnesStayHiddenWhateverTheUserClicks) {
  auto window = StartedWindow();
  const char* hidden[] = {"BtRel",   "Tx1",   "PcC",     "BtStepb", "BtStep",  "Lb2",     "LabVf",
                          "Label19", "LabS",  "Label18", "Label17", "Label16", "Label15", "LabF",
                          "LabP",    "LabEI", "LabE",    "Label13", "Label6"};
  DuringRun during(*window, 300, [&] {
    for (const char* name :
         {"BtClear", "BtPp", "BtPm", "OpT(3)", "OpV(2)", "OptL", "OptR", "BtGo", "OpT(0)"})
      Click(*window, name);
    Click(*window, "BtStop");
  });
  Click(*window, "BtGo");
  for (const char* name : {"BtClear", "BtPm", "BtPp", "OpV(0)", "OpT(1)"}) Click(*window, name);
  for (const char* name : hidden) EXPECT_TRUE(Find(*window, name)->isHidden()) << name;
  EXPECT_FALSE(Find(*window, "btexit")->isHidden());
  EXPECT_FALSE(window->Sim().st.Running);
}

}  // namespace
}  // namespace quindara::test

namespace quindara::test {
namespace {

TEST(StartUp, AClickBeforeTheFirstActivationFindsItDone) {
  struct Case {
    const char* click;
    int framesAfter;  // seven of start-up, then the click's own
    const char* checkedTemperature;
  };
  for (const Case& c :
       {Case{"BtClear", 8, "OpT(1)"}, Case{"OpT(2)", 8, "OpT(2)"}, Case{"OpT(1)", 7, "OpT(1)"}}) {
    SCOPED_TRACE(c.click);
    DesktopWindow window;  // never shown, so never activated
    Find<QPushButton>(window, c.click)->click();
    EXPECT_TRUE(window.StartUpDone());
    EXPECT_EQ(Frames(window), c.framesAfter);
    EXPECT_TRUE(Find<QPushButton>(window, c.checkedTemperature)->isChecked());
    EXPECT_TRUE(Find<QPushButton>(window, "OpV(0)")->isChecked());
  }
}

}  // namespace
}  // namespace quindara::test

namespace quindara::test {
namespace {

// The numeric labels that stay hidden in the default window; they change every frame.
constexpr const char* kHiddenValues[] = {"LabE", "LabEI", "LabS", "LabF", "LabP", "LabVf"};

TEST(Controls, AHiddenLabelShownLaterShowsTheLatestTextAtOnce) {
  // The same frames in two windows: in one the labels are shown all along, in the other they
  // are shown only after the frames.
  auto shown = StartedWindow();
  auto later = StartedWindow();
  for (const char* name : kHiddenValues) Find(*shown, name)->show();
  LatchCounters a, b;
  shown->Sim().st.Running = later->Sim().st.Running = true;
  for (int frame = 0; frame < 320; ++frame) {
    DrawFrame(shown->Sim(), a);
    DrawFrame(later->Sim(), b);
  }
  shown->Sim().st.Running = later->Sim().st.Running = false;
  for (const char* name : kHiddenValues) {
    SCOPED_TRACE(name);
    auto* label = Find<CaptionLabel>(*later, name);
    const QString expected = Find<CaptionLabel>(*shown, name)->text();
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(label->Caption(), expected);
    const Control control = ControlOfWidget(label);
    label->show();
    EXPECT_EQ(label->text(), expected);
    // Shown, a new text is there at once, and hidden again it is still the one to read.
    later->SetCaption(control, "1.5");
    EXPECT_EQ(label->text(), "1.5");
    label->hide();
    later->SetCaption(control, "2.5");
    EXPECT_EQ(label->Caption(), "2.5");
    later->SetVisible(control, true);
    EXPECT_EQ(label->text(), "2.5");
  }
}

TEST(Controls, ALabelPaintsItsPresentTextColourFontAndSize) {
  // A label keeps the picture of each text it has painted; a new colour, font or size must
  // paint anew, and a text met again must look as it did.
  auto window = StartedWindow();
  auto* label = Find<CaptionLabel>(*window, "Lb1");
  const Control control = ControlOfWidget(label);
  auto picture = [&] { return label->grab().toImage(); };
  window->SetCaption(control, "123");
  const QImage first = picture();
  window->SetCaption(control, "456");
  EXPECT_NE(picture(), first);
  window->SetCaption(control, "123");
  EXPECT_EQ(picture(), first);
  window->SetTextColour(control, kRed);
  const QImage red = picture();
  EXPECT_GT(CountColour(red, QColor(255, 0, 0)), 10);
  EXPECT_EQ(CountColour(first, QColor(255, 0, 0)), 0);
  window->SetTextColour(control, kBlack);
  EXPECT_EQ(picture(), first);
  const QFont font = label->font();
  // The same size and line, other glyphs.
  QFont italic = font;
  italic.setItalic(!font.italic());
  label->setFont(italic);
  EXPECT_NE(picture(), first);
  label->setFont(font);
  EXPECT_EQ(picture(), first);
  // Zoomed, the label is larger and so is its picture.
  window->SetZoom(1.5);
  EXPECT_EQ(picture().size(), label->size() * label->devicePixelRatioF());
  EXPECT_NE(picture().size(), first.size());
  window->SetZoom(1.0);
  EXPECT_EQ(picture(), first);
}

}  // namespace
}  // namespace quindara::test
