// SPDX-License-Identifier: GPL-3.0-or-later
// The engine over whole revolutions: the state start-up leaves, the ends of revolution, and
// the energy per revolution against the loop traced on the diagram.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run/settings_handlers.h"
#include "tests/core/physics_fixtures.h"

namespace quindara::test {
namespace {

// Indexes of the frames (in a recording of forward frames) at which a revolution ended: the
// crank angle fell back by a full turn.
std::vector<size_t> Wraps(const std::vector<FrameRecord>& frames) {
  std::vector<size_t> out;
  for (size_t i = 1; i < frames.size(); ++i)
    if (frames[i].crankAngle < frames[i - 1].crankAngle) out.push_back(i);
  return out;
}

TEST(Revolutions, StartUpLeavesTheEngineReadyAtOneHundredDegrees) {
  Rig rig;
  const SimState& s = rig.sim.st;
  EXPECT_NEAR(s.CrankAngle, -0.0913891, 1e-7);
  EXPECT_EQ(s.Crank2Angle, s.CrankAngle);
  EXPECT_EQ(s.DispX, 1570);
  EXPECT_EQ(s.DispUsed, 1570);
  EXPECT_EQ(s.MembraneVol, 1000);
  EXPECT_EQ(s.THot, 373);
  EXPECT_EQ(s.TMean, 348);
  EXPECT_EQ(s.TempIndex, 1);
  EXPECT_EQ(s.CycleCount, 0);
  EXPECT_NEAR(s.AtmY, -3629.179, 5e-4);
  EXPECT_EQ(s.VolTotal, 11998);
  EXPECT_EQ(rig.win.Props(Control::LabE).caption, "calcolo...");
  EXPECT_EQ(rig.win.Props(Control::LabE).colour, kRed);
  EXPECT_EQ(rig.win.Props(Control::Lb1).caption, "998");
  // Only the last start-up frame's work, since the frame before it.
  EXPECT_NEAR(s.EnergyTurn, 6.8839e-4, 5e-8);
}

TEST(Revolutions, TheFirstGoFrameDoesTheWorkOfOneCubicCentimetre) {
  Rig rig;
  const double before = rig.sim.st.EnergyTurn;
  const std::vector<FrameRecord> frames = RunAndRecord(rig, 1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].volTotal, 11999);
  EXPECT_NEAR(frames[0].energyTurn - before, 6.7958e-4, 5e-8);
  EXPECT_EQ(frames[0].labEI.rfind("0.00067958", 0), 0u) << frames[0].labEI;
}

TEST(Revolutions, EndInThe305thFrameAfterStartUpAndThenEvery300th) {
  Rig rig;
  const std::vector<FrameRecord> frames = RunAndRecord(rig, 1000);
  // Frame n is at index n - 1.
  EXPECT_EQ(Wraps(frames), (std::vector<size_t>{304, 604, 904}));
  EXPECT_EQ(frames[303].cycleCount, 0);
  EXPECT_EQ(frames[304].cycleCount, 1);
  // The angle after a wrap: old angle + step - 6.283, in (0, step].
  EXPECT_GT(frames[304].crankAngle, 0);
  EXPECT_LE(frames[304].crankAngle, kAngleStep);
  EXPECT_NEAR(frames[304].crankAngle, frames[303].crankAngle + kAngleStep - 2 * kTestPi, 1e-12);
}

TEST(Revolutions, TheEnergyIsShownFromTheSecondRevolutionAfterASettingChange) {
  Rig rig;
  // "50°" during the run, between the second and the third end of revolution.
  const std::vector<FrameRecord> frames = RunAndRecord(rig, 1600, [&](int frame) {
    if (frame == 700) rig.win.script.push_front({Ev::OpT, 0});
  });
  const std::vector<size_t> wraps = Wraps(frames);
  // The setting's own frame belongs to the run: the wraps keep their 300-frame rhythm.
  ASSERT_GE(wraps.size(), 5u);
  const struct {
    const char* caption;
    Rgb colour;
  } expected[] = {
      {"calcolo...", kRed}, {"10", kBlack}, {"calcolo...", kRed}, {"0", kBlack}, {"0", kBlack}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(wraps[i], 304 + 300 * i);
    EXPECT_EQ(frames[wraps[i]].labE, expected[i].caption);
    EXPECT_EQ(frames[wraps[i]].labEColour, expected[i].colour);
  }
  // The setting reset the count: the wrap after it is the first again.
  EXPECT_EQ(frames[wraps[2]].cycleCount, 1);
}

// Twice the area enclosed by a closed polygon, positive counter-clockwise in (x, y).
double TwiceShoelaceArea(const std::vector<FrameRecord>& frames, size_t first, size_t last) {
  double sum = 0;
  for (size_t i = first; i <= last; ++i) {
    const FrameRecord& a = frames[i];
    const FrameRecord& b = frames[i == last ? first : i + 1];
    sum += (a.volTotal / 2.0) * b.pressY - (b.volTotal / 2.0) * a.pressY;
  }
  return sum;
}

TEST(Revolutions, TheEnergyOfARevolutionIsTheAreaOfTheTracedLoop) {
  const struct {
    const char* name;
    int16_t membrane, temperature;
    const char* labE;  // the steady energy per revolution, where worked out
  } cases[] = {
      {"1 litro, 100°", 0, 1, "10"},
      {"1 litro, 50°", 0, 0, "0"},
      {"2 litri, 150°", 1, 2, nullptr},
      {"5 litri, 200°", 3, 3, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    OpV_Click(rig.sim, c.membrane);
    OpT_Click(rig.sim, c.temperature);
    const double atmY = rig.sim.st.AtmY;
    const std::vector<FrameRecord> frames = RunAndRecord(rig, 1000);
    const std::vector<size_t> wraps = Wraps(frames);
    ASSERT_GE(wraps.size(), 3u);
    // The revolution from the second end of revolution to the frame before the third.
    const size_t first = wraps[1];
    const size_t last = wraps[2] - 1;
    ASSERT_EQ(last - first + 1, 300u);
    // Its last point is the one before its first: the 300 points close the loop.
    EXPECT_EQ(frames[last].volTotal, frames[first - 1].volTotal);
    EXPECT_EQ(frames[last].pressY, frames[first - 1].pressY);

    // The diagram's calibration square: one litre (500 twips) by one N/cm² (AtmY / 10 twips)
    // is 10 J.
    const double area = TwiceShoelaceArea(frames, first, last) / 2;
    const double loopJoules = std::abs(area) / (500 * std::abs(atmY) / 10) * 10;
    const double energy = frames[last].energyTurn;
    if (c.membrane == 0 && c.temperature == 1) {
      EXPECT_NEAR(energy, 10.49, 0.005);
    }
    EXPECT_NEAR(std::abs(energy), loopJoules, 1e-9);
    // With a hot wall hotter than the cold one the engine delivers work.
    if (c.temperature > 0) {
      EXPECT_GT(energy, 0);
    }
    if (c.labE != nullptr) {
      EXPECT_EQ(frames[wraps[2]].labE, c.labE);
    }
  }
}

}  // namespace
}  // namespace quindara::test
