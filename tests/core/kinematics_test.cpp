// SPDX-License-Identifier: GPL-3.0-or-later
// Crank pins, the rod solver and the displacer latch.
#include "sim/kinematics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "render/engine_drawing.h"
#include "run/dispatch.h"
#include "run/frame_loop.h"
#include "tests/core/physics_fixtures.h"

namespace quindara::test {
namespace {

TEST(CrankPinsAndRod, PlaceThePinAndTheSliderAtTheWorkedAngles) {
  const struct {
    const char* name;
    double angle;
    double pinX, pinY;
    int32_t pin2Y;
    double slideX;
    double tolerance;
  } cases[] = {
      {"0", 0.0, 6000.0, 3000.0, 3000, 3750.0, 1e-9},
      {"pi/2", kTestPi / 2, 5650.0, 2650.0, 2650, 3427.4, 0.05},
      {"pi", kTestPi, 5300.0, 3000.0, 3000, 3050.0, 0.05},
      {"first start-up frame", -kTestPi / 13.2 + kAngleStep, 5991.79, 3075.37, 3075, 3743.05,
       0.005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimState s = EngineGeometry();
    RecordingSurface frm("Frm");
    s.CrankAngle = s.Crank2Angle = c.angle;
    ComputeCrankPins(s);
    EXPECT_NEAR(s.PinX, c.pinX, c.tolerance);
    EXPECT_NEAR(s.PinY, c.pinY, c.tolerance);
    EXPECT_EQ(s.Pin2X, s.PinX);
    EXPECT_EQ(s.Pin2Y, c.pin2Y);
    EXPECT_TRUE(SolveRod(s, s.PinX, s.PinY, kRodLength, kSlideLineY));
    EXPECT_NEAR(s.SlideX, c.slideX, c.tolerance);
    EXPECT_EQ(s.SlideY, 3000);
    // The rod keeps its length; the slider lies left of the pin.
    EXPECT_NEAR(std::hypot(s.PinX - s.SlideX, s.PinY - kSlideLineY), kRodLength, 1e-6);
    EXPECT_LT(s.SlideX, s.PinX);
  }
}

TEST(CrankPinsAndRod, TheSecondPinFollowsTheSecondAngle) {
  SimState s = EngineGeometry();
  s.CrankAngle = 0.0;
  s.Crank2Angle = kTestPi / 2;
  ComputeCrankPins(s);
  EXPECT_EQ(s.PinX, 6000.0);
  EXPECT_EQ(s.PinY, 3000.0);
  EXPECT_NEAR(s.Pin2X, 5650.0, 0.05);
  EXPECT_EQ(s.Pin2Y, 2650);
}

TEST(CrankPinsAndRod, TheRodIsDrawnFromItsSolution) {
  SimState s = EngineGeometry();
  s.CrankAngle = s.Crank2Angle = 0.0;
  ComputeCrankPins(s);
  ASSERT_TRUE(SolveRod(s, s.PinX, s.PinY, kRodLength, kSlideLineY));

  RecordingSurface frm("Frm");
  DrawRod(s, frm);
  ASSERT_EQ(frm.calls.size(), 2u);
  // The slider-end circle, then the rod from the pin, both shifted by the window origin.
  EXPECT_EQ(frm.calls[0].op, "circle");
  EXPECT_EQ(frm.calls[0].args, (std::vector<float>{3750, 3800, 50}));
  EXPECT_EQ(frm.calls[0].colour, kBlack);
  EXPECT_EQ(frm.calls[1].op, "line");
  EXPECT_EQ(frm.calls[1].args, (std::vector<float>{6000, 3800, 3750, 3800}));
  EXPECT_EQ(frm.calls[1].colour, kBlack);
}

TEST(CrankPinsAndRod, ARodTooShortToReachTheSlideLineChangesNothing) {
  SimState s = EngineGeometry();
  s.SlideX = 1234.5;
  s.SlideY = 17;
  EXPECT_FALSE(SolveRod(s, 5650.0, 2650.0, 300.0, kSlideLineY));
  EXPECT_EQ(s.SlideX, 1234.5);
  EXPECT_EQ(s.SlideY, 17);

  // In a frame of the rotary kind only the pin circles are drawn then: no rod from nowhere.
  s.PinX = 5650.0;
  s.PinY = 9000.0;
  RecordingSurface frm("Frm");
  DrawMechanism(s, frm);
  ASSERT_EQ(frm.calls.size(), 2u);
  EXPECT_EQ(frm.calls[0].op, "circle");
  EXPECT_EQ(frm.calls[1].op, "circle");
  EXPECT_EQ(s.SlideX, 1234.5);
}

// The latch with the pin above (PinY 2800) or below (3200) the crank centre.
constexpr double kPinAbove = 2800.0;
constexpr double kPinBelow = 3200.0;

std::vector<int32_t> Carry(SimState& s, LatchCounters& counters, int frames) {
  std::vector<int32_t> positions;
  for (int i = 0; i < frames; ++i) {
    RunDisplacerLatch(s, counters);
    EXPECT_EQ(s.DispUsed, s.DispX);
    positions.push_back(s.DispX);
  }
  return positions;
}

TEST(DisplacerLatch, CarriesThePanelAcrossIn15FramesAndHoldsItAtTheStop) {
  SimState s = EngineGeometry();
  LatchCounters counters{7, 0};

  // Toward the cold wall: the slider has come left, the pin is above the centre.
  s.DispX = 1170;
  s.PinY = kPinAbove;
  s.SlideX = 3100.0;
  EXPECT_EQ(Carry(s, counters, 17),
            (std::vector<int32_t>{1200, 1230, 1260, 1290, 1320, 1350, 1380, 1410, 1440, 1470, 1500,
                                  1530, 1560, 1590, 1600, 1600, 1600}));
  EXPECT_EQ(counters.HotwardSteps, 0);
  // The counter keeps growing after the panel has arrived.
  EXPECT_EQ(counters.ColdwardSteps, 17);

  // And back: the slider has gone far right, the pin is below the centre.
  s.PinY = kPinBelow;
  s.SlideX = 3700.0;
  EXPECT_EQ(Carry(s, counters, 16),
            (std::vector<int32_t>{1570, 1540, 1510, 1480, 1450, 1420, 1390, 1360, 1330, 1300, 1270,
                                  1240, 1210, 1180, 1170, 1170}));
  EXPECT_EQ(counters.ColdwardSteps, 0);
  EXPECT_EQ(counters.HotwardSteps, 16);
}

TEST(DisplacerLatch, ThresholdsAreStrictAndSlideRelRoundsTiesToEven) {
  const struct {
    const char* name;
    double pinY;
    double slideX;
    int32_t slideRel;
    int32_t dispX;
    LatchCounters counters;
  } cases[] = {
      // Pin above: at or below 1750 the carry toward the cold wall runs, above it the panel is
      // put against the hot wall and the counters stay.
      {"above, 1750", kPinAbove, 3150.0, 1750, 1170 + 30 * 3, {0, 3}},
      {"above, 1750.5 rounds to 1750", kPinAbove, 3150.5, 1750, 1170 + 30 * 3, {0, 3}},
      {"above, 1751", kPinAbove, 3151.0, 1751, 1170, {4, 2}},
      // Pin below: above 2280 the carry back runs, at or below it nothing changes.
      {"below, 2281", kPinBelow, 3681.0, 2281, 1600 - 30 * 5, {5, 0}},
      {"below, 2280", kPinBelow, 3680.0, 2280, 1400, {4, 2}},
      {"below, 2280.5 rounds to 2280", kPinBelow, 3680.5, 2280, 1400, {4, 2}},
      // A pin level with the centre is not above it.
      {"level, far left", 3000.0, 3100.0, 1700, 1400, {4, 2}},
      {"level, far right", 3000.0, 3700.0, 2300, 1600 - 30 * 5, {5, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimState s = EngineGeometry();
    s.DispX = 1400;
    s.PinY = c.pinY;
    s.SlideX = c.slideX;
    LatchCounters counters{4, 2};
    RunDisplacerLatch(s, counters);
    EXPECT_EQ(s.SlideRel, c.slideRel);
    EXPECT_EQ(s.DispX, c.dispX);
    EXPECT_EQ(s.DispUsed, c.dispX);
    EXPECT_EQ(counters.HotwardSteps, c.counters.HotwardSteps);
    EXPECT_EQ(counters.ColdwardSteps, c.counters.ColdwardSteps);
  }
}

TEST(DisplacerLatch, ClampsAPanelLeftOutsideTheWalls) {
  const struct {
    int32_t before;
    int32_t after;
  } cases[] = {{0, 1170}, {1169, 1170}, {1170, 1170}, {1600, 1600}, {1601, 1600}, {5000, 1600}};
  for (const auto& c : cases) {
    SimState s = EngineGeometry();
    s.DispX = c.before;
    s.PinY = kPinBelow;
    s.SlideX = 3400.0;
    LatchCounters counters;
    RunDisplacerLatch(s, counters);
    EXPECT_EQ(s.DispX, c.after) << c.before;
    EXPECT_EQ(s.DispUsed, c.after) << c.before;
  }
}

TEST(DisplacerLatch, TheFirstStartUpFrameLeavesThePanelOneStepFromTheColdWall) {
  Rig rig(false);
  bool seen = false;
  rig.win.onPump = [&] {
    if (seen) return;
    seen = true;
    const SimState& s = rig.sim.st;
    EXPECT_NEAR(s.CrankAngle, -0.2170491, 1e-7);
    EXPECT_NEAR(s.PinX, 5991.79, 0.005);
    EXPECT_NEAR(s.PinY, 3075.37, 0.005);
    EXPECT_NEAR(s.SlideX, 3743.05, 0.005);
    EXPECT_EQ(s.SlideY, 3000);
    EXPECT_EQ(s.SlideRel, 2343);
    EXPECT_EQ(s.DispX, 1570);
    EXPECT_EQ(s.DispUsed, 1570);
  };
  WindowActivated(rig.sim);
  EXPECT_TRUE(seen);
  // Every start-up frame is an entry of its own and meets the same case.
  EXPECT_EQ(rig.sim.st.DispX, 1570);
  EXPECT_EQ(rig.sim.st.DispUsed, 1570);
}

TEST(DisplacerLatch, StepsCarryThePanelAsARunDoesButStepsBackWithNothingKept) {
  // Forward steps carry the latch on from step to step, as a run from frame to frame. Backward
  // steps with no frame kept to go back to (from start-up) are each an entry of their own: a
  // carry moves the panel only to its first step.
  Rig run;
  std::set<int32_t> ofTheRun;
  for (const FrameRecord& f : RunAndRecord(run, 320)) ofTheRun.insert(f.dispX);
  ASSERT_EQ(ofTheRun.count(1600), 1u);
  const struct {
    const char* name;
    void (*step)(Simulator&);
    std::set<int32_t> positions;
  } cases[] = {{"forward", BtStep_Click, ofTheRun},
               {"backward", BtStepb_Click, {1170, 1200, 1570}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    std::set<int32_t> positions;
    for (int i = 0; i < 320; ++i) {
      c.step(rig.sim);
      positions.insert(rig.sim.st.DispX);
    }
    EXPECT_EQ(positions, c.positions);
  }
}

TEST(DisplacerLatch, ContinuousRunningCarriesTwicePerRevolution) {
  Rig rig;
  const std::vector<FrameRecord> frames = RunAndRecord(rig, 1000);
  ASSERT_EQ(frames.size(), 1000u);
  // Look at the second revolution, after the run has settled.
  const struct {
    const char* name;
    int32_t from, firstStep, arrival;
    double startAngle;
  } carries[] = {{"toward the cold wall", 1170, 1200, 1600, 2.415},
                 {"back to the hot wall", 1600, 1570, 1170, 5.591}};
  for (const auto& c : carries) {
    SCOPED_TRACE(c.name);
    size_t start = 0;
    for (size_t i = 310; i < 610 && start == 0; ++i)
      if (frames[i - 1].dispX == c.from && frames[i].dispX == c.firstStep) start = i;
    ASSERT_NE(start, 0u);
    EXPECT_NEAR(frames[start].crankAngle, c.startAngle, kAngleStep);
    for (size_t k = 0; k < 14; ++k) EXPECT_NE(frames[start + k].dispX, c.arrival) << k;
    EXPECT_EQ(frames[start + 14].dispX, c.arrival);
    // The same carry, one revolution later, at the same frame of the revolution.
    EXPECT_EQ(frames[start + 300 - 1].dispX, c.from);
    EXPECT_EQ(frames[start + 300].dispX, c.firstStep);
  }
}

}  // namespace
}  // namespace quindara::test
