// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on the first activation, and the window-level handlers.
#include "run/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/dispatch.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

// Returns a std::string, so the expected log entries can be built with + from literals and control
// names.
std::string Id(Control c) { return ControlName(c); }

TEST(StartUp, RunsItsStepsInOrderWithSevenSingleFrames) {
  // Start-up is postponed so that logging and the hook are active before its first frame.
  Rig rig(false);
  rig.win.logPortCalls = true;
  // One entry per frame's wait. The expected six zeros and a final 4700 show that the gauge's zero
  // is set only between the sixth and the seventh frame.
  std::vector<int32_t> gaugeZeroAtFrame;
  rig.win.onPump = [&] { gaugeZeroAtFrame.push_back(rig.sim.st.GaugeZeroY); };
  WindowActivated(rig.sim);

  EXPECT_EQ(rig.win.Frames(), 7);
  // Every frame of start-up is a single frame holding user input back.
  EXPECT_EQ(rig.win.pumpModes, std::vector<bool>(7, true));
  EXPECT_EQ(gaugeZeroAtFrame, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 4700}));

  std::vector<std::string> selections;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // skips the other port calls.
  for (const std::string& entry : rig.win.log)
    if (entry.rfind("select ", 0) == 0) selections.push_back(entry);
  // Each entry carries the number of frames drawn so far. The membrane is therefore selected
  // before anything is drawn and the temperature after four frames, which fixes the order of the
  // two settings.
  EXPECT_EQ(selections,
            (std::vector<std::string>{"select " + Id(Control::OpV0) + " after 0 frames",
                                      "select " + Id(Control::OpT1) + " after 4 frames"}));
  ASSERT_FALSE(rig.win.log.empty());
  // Placing the report box must be the last port call of start-up.
  EXPECT_EQ(rig.win.log.back(),
            "geometry " + Id(Control::Tx1) + " 5.000000 5.000000 8500.000000 7200.000000");
}

TEST(StartUp, LeavesTheDefaultsAndTheAngleOfSevenSteps) {
  Rig rig;
  const SimState& s = rig.sim.st;
  double angle = -3.1415 / 13.2;
  // Added one step at a time, as the frames do, to get the same rounding. The start is about
  // -0.23799 and seven steps add about 0.14660, which gives -0.09139.
  for (int i = 0; i < 7; ++i) angle += 3.1415 / 150;
  EXPECT_DOUBLE_EQ(s.CrankAngle, angle);
  EXPECT_NEAR(s.CrankAngle, -0.0913891, 1e-7);
  EXPECT_EQ(s.Crank2Angle, s.CrankAngle);
  EXPECT_TRUE(s.Rotary);
  EXPECT_FALSE(s.Running);
  EXPECT_FALSE(s.StepOnce);
  EXPECT_FALSE(s.StepBack);
  // The angle is still below zero after seven steps, so no revolution can have been completed.
  EXPECT_EQ(s.CycleCount, 0);

  struct IntField {
    const char* name;
    // Wide enough for the simulator's integer fields of different sizes, so one table and one loop
    // can check them all and name the one that differs.
    int64_t value;
    int64_t expected;
  };
  const IntField ints[] = {
      {"SlideOffset", s.SlideOffset, 350},
      {"FormOriginX", s.FormOriginX, 0},
      {"FormOriginY", s.FormOriginY, 800},
      {"DiagOriginX", s.DiagOriginX, 300},
      {"DiagOriginY", s.DiagOriginY, 7000},
      {"GaugeZeroY", s.GaugeZeroY, 4700},
      {"CrankX", s.CrankX, 5650},
      {"CrankY", s.CrankY, 3000},
      {"DispHotStop", s.DispHotStop, 1170},
      {"DispColdStop", s.DispColdStop, 1600},
      {"DisplacerVol", s.DisplacerVol, 10000},
      {"TAmb", s.TAmb, 298},
      {"TCold", s.TCold, 323},
      {"PressScale", s.PressScale, 5000},
      {"StepDivisor", s.StepDivisor, 150},
      {"MembraneVol", s.MembraneVol, 1000},
      {"MembraneArea", s.MembraneArea, 400},
      {"TempIndex", s.TempIndex, 1},
  };
  for (const IntField& f : ints) EXPECT_EQ(f.value, f.expected) << f.name;
  EXPECT_EQ(s.CrankRadius, 350.0);
  EXPECT_EQ(s.PinRadius, 50.0);
  // Exact equality holds because the same expression is evaluated on both sides.
  EXPECT_EQ(s.PhaseLead, 3.1415 / 18);
}

TEST(StartUp, ShowsMembraneAndTemperatureSelectedButNoLinkage) {
  Rig rig;
  EXPECT_TRUE(rig.win.Props(Control::OpV0).selected);
  EXPECT_TRUE(rig.win.Props(Control::OpT1).selected);
  EXPECT_FALSE(rig.win.Props(Control::OptL).selected);
  // Neither linkage button is shown as selected, although Rotary is already true; the buttons
  // can't be used to read the linkage kind after start-up.
  EXPECT_FALSE(rig.win.Props(Control::OptR).selected);
}

TEST(StartUp, RunsOnTheFirstActivationOnly) {
  Rig rig;
  const SimState before = rig.sim.st;
  const size_t frmCalls = rig.win.frm.calls.size();
  const size_t pctCalls = rig.win.pct.calls.size();
  rig.win.logPortCalls = true;
  // Start-up leaves Rotary true. The changed value has to survive both activations, which shows
  // that the defaults are not applied again.
  rig.sim.st.Rotary = false;
  WindowActivated(rig.sim);
  WindowActivated(rig.sim);
  EXPECT_EQ(rig.win.frm.calls.size(), frmCalls);
  EXPECT_EQ(rig.win.pct.calls.size(), pctCalls);
  EXPECT_TRUE(rig.win.log.empty());
  EXPECT_EQ(rig.sim.st.CrankAngle, before.CrankAngle);
  EXPECT_FALSE(rig.sim.st.Rotary);
}

TEST(StartUp, ClicksDuringStartUpWaitUntilItHasFinished) {
  Rig rig(false);
  rig.win.script = {{Ev::Go}, {Ev::Stop}, {Ev::Tick}};
  WindowActivated(rig.sim);
  EXPECT_EQ(rig.win.Frames(), 7);
  EXPECT_EQ(rig.sim.maxLoopDepth, 1);
  // The scripted Tick was taken to end a wait, while Go and Stop remain in order for whatever runs
  // next.
  ASSERT_EQ(rig.win.script.size(), 2u);
  EXPECT_EQ(rig.win.script.front().kind, Ev::Go);
}

TEST(LinkageOptions, SetTheKindAndDrawNothing) {
  Rig rig;
  const size_t frmCalls = rig.win.frm.calls.size();
  OptL_Click(rig.sim);
  EXPECT_FALSE(rig.sim.st.Rotary);
  // A second click on the same option must leave the kind as it is, so the handler sets the value
  // and doesn't toggle it.
  OptL_Click(rig.sim);
  EXPECT_FALSE(rig.sim.st.Rotary);
  OptR_Click(rig.sim);
  EXPECT_TRUE(rig.sim.st.Rotary);
  EXPECT_EQ(rig.win.frm.calls.size(), frmCalls);
}

TEST(ReportButton, TogglesTheReportBox) {
  Rig rig;
  EXPECT_FALSE(rig.win.Props(Control::Tx1).visible);
  BtRel_Click(rig.sim);
  EXPECT_TRUE(rig.win.Props(Control::Tx1).visible);
  BtRel_Click(rig.sim);
  EXPECT_FALSE(rig.win.Props(Control::Tx1).visible);
  // Still the seven frames of start-up: showing or hiding the box redraws nothing.
  EXPECT_EQ(rig.win.Frames(), 7);
}

}  // namespace
}  // namespace quindara::test
