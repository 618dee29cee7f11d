// SPDX-License-Identifier: GPL-3.0-or-later
// The gas model's frame step and the end of a revolution.
#include "sim/gas_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "run/indicators.h"
#include "tests/core/physics_fixtures.h"

namespace quindara::test {
namespace {

// The state of "1 litro" and "100°", as the temperature setting leaves it.
SimState HundredDegrees() {
  SimState s = EngineGeometry();
  s.THot = 373;
  // Midway between the hot wall's 373 and the 323 that stands for fifty degrees further down.
  s.TMean = 348;
  // Negative like PressY, so their ratio is positive: -3269.142 / -3629.179 = 0.90079.
  s.AtmY = -3629.179;
  return s;
}

// Sets the panel position directly, without running the displacer latch, and keeps both crank
// angles equal.
void SetFrame(SimState& s, int32_t dispUsed, double angle) {
  s.DispUsed = dispUsed;
  s.CrankAngle = s.Crank2Angle = angle;
}

// For numeric captions only: std::stod throws on an empty one or on "calcolo...".
double Caption(FakeWindow& w, Control c) { return std::stod(w.Props(c).caption); }

// The model's step with its figures shown, as a frame does it.
void GasModelStep(SimState& s, FakeWindow& w) { ShowGasFigures(w, UpdateGasModel(s)); }
// EnergyTurn is back at zero after this, so a test has to set it before the call.
void EndOfRevolution(SimState& s, FakeWindow& w) { ShowRevolutionEnergy(w, EndRevolution(s)); }

// PressY fits -120000 / (volCold/323 + volHot/373 + volMid/348): for the first frame 10000/323 +
// 2000/348 = 36.707, giving -3269.14. The force is the rounded gauge times 400, so -0.9921 shows
// as -0.99 and yields -396, where the unrounded value would yield -397.
TEST(GasModel, ComputesTheTwoWorkedFrames) {
  const struct {
    const char* name;
    int32_t dispUsed;
    double angle;
    int32_t volCold, volHot, volMid, volTotal;
    double pressY, pressRatio;
    const char *gauge, *force, *stroke, *chamber;
  } cases[] = {
      {"hot wall, angle 0", 1170, 0.0, 10000, 0, 2000, 12000, -3269.142, 0.90079, "-0.99", "-396",
       "1.75", "1000"},
      {"cold wall, angle pi", 1600, kTestPi, 0, 10000, 1000, 11000, -4042.689, 1.11394, "1.14",
       "456", "-1.75", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimState s = HundredDegrees();
    FakeWindow w;
    SetFrame(s, c.dispUsed, c.angle);
    GasModelStep(s, w);
    EXPECT_EQ(s.VolCold, c.volCold);
    EXPECT_EQ(s.VolHot, c.volHot);
    EXPECT_EQ(s.VolMid, c.volMid);
    EXPECT_EQ(s.VolTotal, c.volTotal);
    EXPECT_NEAR(s.PressY, c.pressY, 5e-4);
    // Both tolerances are half a unit of the table's last digit. An error of 5e-6 in the ratio
    // grows to 0.28 in the torque, within the 0.5 allowed there.
    EXPECT_NEAR(s.PressRatio, c.pressRatio, 5e-6);
    EXPECT_EQ(w.Props(Control::LabVf).caption, std::to_string(c.volCold));
    // The chamber caption is volMid less 1000: 2000 shows 1000, and 1000 shows 0.
    EXPECT_EQ(w.Props(Control::Lb1).caption, c.chamber);
    EXPECT_EQ(w.Props(Control::LabP).caption, c.gauge);
    EXPECT_EQ(w.Props(Control::LabF).caption, c.force);
    EXPECT_EQ(w.Props(Control::LabS).caption, c.stroke);
    // Torque: (1 - ratio) cos(angle + lead) 350 · 400 / 2.5.
    EXPECT_NEAR(s.Torque, (1 - c.pressRatio) * std::cos(c.angle + kTestPi / 18) * 56000, 0.5);
  }
}

TEST(GasModel, TheStepEnergyIsTheWorkOnTheMembraneSinceTheLastFrame) {
  SimState s = HundredDegrees();
  FakeWindow w;
  // Starts away from zero to show that a frame adds to the sum and does not replace it.
  s.EnergyTurn = 5.0;

  // The very first frame has no previous one: it adds nothing.
  SetFrame(s, 1170, 0.0);
  GasModelStep(s, w);
  EXPECT_EQ(s.EnergyTurn, 5.0);
  EXPECT_EQ(w.Props(Control::LabEI).caption, "0");
  EXPECT_TRUE(s.HasPrevFrame);
  EXPECT_EQ(s.PrevVolTotal, 12000);
  // The stored gauge is the unrounded -0.9921, not the -0.99 of the caption, so rounding does not
  // build up in the energy.
  EXPECT_NEAR(s.PrevGauge, 10 * (0.90079 - 1), 5e-5);

  // From the first worked frame to the second: the mean gauge pressure of the two, 10 · (ratio
  // - 1) N/cm², times the change of volume, 12000 -> 11000 cm³, in J.
  SetFrame(s, 1600, kTestPi);
  GasModelStep(s, w);
  // The mean of -0.9921 and 1.1394 is 0.07365; times -1000 cm³ that is -73.65 N·cm, and dividing
  // by 100 gives -0.7365 J.
  const double expected = (10 * (0.90079 - 1) + 10 * (1.11394 - 1)) / 2 * -1000 / 100;
  EXPECT_NEAR(Caption(w, Control::LabEI), expected, 1e-3);
  EXPECT_NEAR(s.EnergyTurn, 5.0 + expected, 1e-3);
  EXPECT_EQ(s.PrevVolTotal, 11000);

  // A frame that leaves the volume where it was does no work.
  const double before = s.EnergyTurn;
  GasModelStep(s, w);
  EXPECT_EQ(w.Props(Control::LabEI).caption, "0");
  EXPECT_EQ(s.EnergyTurn, before);
}

// The cold share falls linearly over the 430 twips from 1170 to 1600: at 1200 it is 10000 ·
// 400/430 = 9302, leaving 698 on the hot side.
TEST(GasModel, SplitsTheDisplacerVolumeByThePanelPosition) {
  const struct {
    int32_t dispUsed, volCold, volHot;
  } cases[] = {
      {1170, 10000, 0}, {1200, 9302, 698}, {1385, 5000, 5000}, {1570, 698, 9302}, {1600, 0, 10000}};
  for (const auto& c : cases) {
    SimState s = HundredDegrees();
    FakeWindow w;
    SetFrame(s, c.dispUsed, 1.0);
    GasModelStep(s, w);
    EXPECT_EQ(s.VolCold, c.volCold) << c.dispUsed;
    EXPECT_EQ(s.VolHot, c.volHot) << c.dispUsed;
    EXPECT_EQ(s.VolTotal, s.VolCold + s.VolHot + s.VolMid) << c.dispUsed;
  }
}

TEST(GasModel, WithBothWallsAtFiftyDegreesThePressureDependsOnTheVolumeAlone) {
  const struct {
    int32_t dispUsed;
    double angle;
  } cases[] = {{1170, 0.0}, {1385, 1.0}, {1600, kTestPi}, {1200, 5.0}};
  for (const auto& c : cases) {
    SimState s = EngineGeometry();
    FakeWindow w;
    s.THot = 323;
    s.TMean = 323;
    SetFrame(s, c.dispUsed, c.angle);
    GasModelStep(s, w);
    EXPECT_EQ(s.VolTotal, 10000 + s.VolMid);
    // With equal temperatures the split between the walls drops out: at angle 0 the total of 12000
    // gives -3230 wherever the panel stands.
    EXPECT_DOUBLE_EQ(s.PressY, -120000.0 * 323 / s.VolTotal) << c.dispUsed << " " << c.angle;
  }
}

TEST(GasModel, AtAtmosphericPressureTheIndicatorsAndTheTorqueAreZero) {
  SimState s = HundredDegrees();
  FakeWindow w;
  SetFrame(s, 1385, 1.0);
  GasModelStep(s, w);
  // The second step repeats the same frame and so the same PressY, which makes the ratio exactly
  // 1. The volume has not changed either, hence the zero step energy.
  s.AtmY = s.PressY;
  GasModelStep(s, w);
  EXPECT_EQ(s.PressRatio, 1.0);
  EXPECT_EQ(w.Props(Control::LabP).caption, "0");
  EXPECT_EQ(w.Props(Control::LabF).caption, "0");
  EXPECT_EQ(w.Props(Control::LabEI).caption, "0");
  EXPECT_EQ(s.Torque, 0.0);
}

// Only PressY is left alone; the ratio and what follows from it are still worked out. A PressY of
// -1000 gives 0.25, so the gauge is 10 · (0.25 - 1) = -7.5 and the force -7.5 · 400 = -3000.
TEST(GasModel, BeforeAnyTemperatureThePressureIsSkipped) {
  const struct {
    double pressYBefore, ratio;
    const char *gauge, *force;
  } cases[] = {{0.0, 0.0, "-10", "-4000"}, {-1000.0, 0.25, "-7.5", "-3000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressYBefore);
    SimState s = EngineGeometry();  // THot and TMean still 0
    FakeWindow w;
    s.PressY = c.pressYBefore;
    SetFrame(s, 1570, -0.2);
    GasModelStep(s, w);
    EXPECT_EQ(s.PressY, c.pressYBefore);
    EXPECT_EQ(s.PressRatio, c.ratio);
    EXPECT_EQ(w.Props(Control::LabP).caption, c.gauge);
    EXPECT_EQ(w.Props(Control::LabF).caption, c.force);
    EXPECT_DOUBLE_EQ(s.Torque, (1 - c.ratio) * std::cos(-0.2 + kTestPi / 18) * 350.0 * 400 / 2.5);
  }
}

// A ratio of 0.9375 puts the gauge at -0.625, and the tie goes to the even -0.62. Rounding away
// from zero would show -0.63 and turn the force from -248 into -252.
TEST(GasModel, AZeroAtmosphereKeepsThePreviousRatioAndGaugeRoundsTiesToEven) {
  // The ratios are exact binary fractions, so 1000 · (1 - ratio) is exactly 62.5 or -62.5.
  const struct {
    double ratio;
    const char *gauge, *force;
  } cases[] = {{0.9375, "-0.62", "-248"}, {1.0625, "0.62", "248"}, {0.5, "-5", "-2000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    SimState s = HundredDegrees();
    FakeWindow w;
    // AtmY divides PressY in the ratio, so at zero the old ratio has to stand, while PressY itself
    // is still updated.
    s.AtmY = 0;
    s.PressRatio = c.ratio;
    SetFrame(s, 1170, 0.0);
    GasModelStep(s, w);
    EXPECT_NEAR(s.PressY, -3269.142, 5e-4);
    EXPECT_EQ(s.PressRatio, c.ratio);
    EXPECT_EQ(w.Props(Control::LabP).caption, c.gauge);
    EXPECT_EQ(w.Props(Control::LabF).caption, c.force);
    EXPECT_DOUBLE_EQ(s.Torque, (1 - c.ratio) * std::cos(kTestPi / 18) * 350.0 * 400 / 2.5);
  }
}

// A count of 0 or below beforehand shows the red placeholder, 1 or more the energy. Ties go to
// even, 10.5 to 10 and 11.5 to 12, and -0.3 must print "0", not "-0".
TEST(EndRevolution, ShowsTheRoundedEnergyFromTheSecondRevolutionAfterAReset) {
  const struct {
    int32_t cycleBefore;
    double energy;
    const char* caption;
    Rgb colour;
  } cases[] = {
      {0, 10.49, "calcolo...", kRed}, {1, 10.49, "10", kBlack},      {7, 10.5, "10", kBlack},
      {1, 11.5, "12", kBlack},        {1, -0.3, "0", kBlack},        {1, -0.5, "0", kBlack},
      {1, -911.4, "-911", kBlack},    {-1, 3.0, "calcolo...", kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.energy);
    SimState s = HundredDegrees();
    FakeWindow w;
    s.CycleCount = c.cycleBefore;
    s.EnergyTurn = c.energy;
    EndOfRevolution(s, w);
    EXPECT_EQ(s.CycleCount, c.cycleBefore + 1);
    EXPECT_EQ(w.Props(Control::LabE).caption, c.caption);
    EXPECT_EQ(w.Props(Control::LabE).colour, c.colour);
    // Holds for the placeholder cases too: their energy is dropped, not carried into the next
    // revolution.
    EXPECT_EQ(s.EnergyTurn, 0.0);
  }
}

}  // namespace
}  // namespace quindara::test
