// SPDX-License-Identifier: GPL-3.0-or-later
// The hot-wall temperature and membrane settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/settings_handlers.h"
#include "tests/core/physics_fixtures.h"

namespace quindara::test {
namespace {

// The last four primitives on the diagram box: the grey reference lines, in the box's own
// coordinates (the diagram origin, 300 and 7000, added).
std::vector<Prim> ReferenceLines(const RecordingSurface& pct) {
  // With fewer than four primitives, end() - 4 would lie before the start. The empty result makes
  // the callers' size assertion fail instead.
  if (pct.calls.size() < 4) return {};
  return {pct.calls.end() - 4, pct.calls.end()};
}

// Applies a membrane and then a temperature, as a user would pick them.
void Apply(Rig& rig, int16_t membrane, int16_t temperature) {
  // The order matters: the temperature click comes last, so the final four primitives are the
  // lines it drew for both new settings.
  OpV_Click(rig.sim, membrane);
  OpT_Click(rig.sim, temperature);
}

TEST(Settings, CalibrateThePressureScaleAndDrawTheHorizontalReferenceLines) {
  const struct {
    const char* name;
    int16_t membrane, temperature;
    // The atmosphere level is midway between the cold and hot levels: for 1 litro at 100°,
    // (-3402.316 - 3856.042) / 2 = -3629.179. In the same way tMean is (323 + 373) / 2 = 348.
    double tMean, pressColdY, pressHotY, atmY;
  } cases[] = {
      {"1 litro, 100°", 0, 1, 348, -3402.316, -3856.042, -3629.179},
      {"1 litro, 50°", 0, 0, 323, -3370.435, -3370.435, -3370.435},
      {"2 litri, 50°", 1, 0, 323, -3230, -3230, -3230},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Apply(rig, c.membrane, c.temperature);
    const SimState& s = rig.sim.st;
    EXPECT_EQ(s.TMean, c.tMean);
    // The table has three decimals, hence the tolerance. The later AtmY check is exact because it
    // repeats the calculation on the simulator's own values.
    EXPECT_NEAR(s.PressColdY, c.pressColdY, 5e-4);
    EXPECT_NEAR(s.PressHotY, c.pressHotY, 5e-4);
    EXPECT_NEAR(s.AtmY, c.atmY, 5e-4);
    EXPECT_EQ(s.AtmY, (s.PressColdY + s.PressHotY) / 2);
    // At 50° both walls have one temperature: both levels are the atmosphere's.
    if (c.temperature == 0) {
      EXPECT_EQ(s.PressColdY, s.PressHotY);
    }

    const std::vector<Prim> lines = ReferenceLines(rig.win.pct);
    ASSERT_EQ(lines.size(), 4u);
    for (const Prim& p : lines) {
      EXPECT_EQ(p.op, "line");
      EXPECT_EQ(p.colour, kReferenceGrey);
    }
    // The origin is added in double and the sum converted once, to match the recorded float
    // exactly. For 1 litro at 100° the cold line lies at 7000 - 3402.316 = 3597.684.
    const float coldY = static_cast<float>(7000 + s.PressColdY);
    const float hotY = static_cast<float>(7000 + s.PressHotY);
    EXPECT_EQ(lines[0].args, (std::vector<float>{300, coldY, 8800, coldY}));
    EXPECT_EQ(lines[1].args, (std::vector<float>{300, hotY, 8800, hotY}));
  }
  // Exactly -120000 · 323 / 12000.
  Rig rig;
  Apply(rig, 1, 0);
  // Compared without tolerance, because this combination divides evenly.
  EXPECT_EQ(rig.sim.st.PressColdY, -3230.0);
}

TEST(Settings, CentreTheVerticalReferenceLinesOnTheMidStrokeVolume) {
  // Two independent effects are tabulated. The centre depends on the membrane alone, moving 250
  // for each 1000 of volume, and the spread on the temperature alone, being 0 at 50° where hot and
  // cold walls are equal. tHot is the label's degrees plus 273.
  const struct {
    const char* name;
    int16_t membrane, temperature;
    int32_t membraneVol, membraneArea, tHot;
    double midStrokeX, spreadX;
  } cases[] = {
      {"1 litro, 100°", 0, 1, 1000, 400, 373, 5750, 335.121},
      {"1 litro, 50°", 0, 0, 1000, 400, 323, 5750, 0},
      {"1 litro, 150°", 0, 2, 1000, 400, 423, 5750, 591.017},
      {"1 litro, 200°", 0, 3, 1000, 400, 473, 5750, 792.812},
      {"2 litri, 200°", 1, 3, 2000, 800, 473, 6000, 792.812},
      {"3 litri, 100°", 2, 1, 3000, 1200, 373, 6250, 335.121},
      {"5 litri, 150°", 3, 2, 5000, 2000, 423, 6750, 591.017},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Apply(rig, c.membrane, c.temperature);
    const SimState& s = rig.sim.st;
    EXPECT_EQ(s.MembraneVol, c.membraneVol);
    EXPECT_EQ(s.MembraneArea, c.membraneArea);
    EXPECT_EQ(s.THot, c.tHot);
    EXPECT_EQ(s.TempIndex, c.temperature);

    const std::vector<Prim> lines = ReferenceLines(rig.win.pct);
    ASSERT_EQ(lines.size(), 4u);
    // The lines lie on either side of the centre, with the diagram origin added: for 1 litro at
    // 100° at 300 + 5750 - 335.121 = 5714.879 and at 6385.121.
    const double xs[] = {300 + c.midStrokeX - c.spreadX, 300 + c.midStrokeX + c.spreadX};
    for (int i = 0; i < 2; ++i) {
      // The horizontal pair comes first in the recording, so the vertical lines are entries 2 and
      // 3.
      const Prim& line = lines[2 + i];
      EXPECT_EQ(line.op, "line");
      EXPECT_EQ(line.colour, kReferenceGrey);
      ASSERT_EQ(line.args.size(), 4u);
      // The arguments are floats, spaced about 0.0005 apart at this size, and the table is rounded
      // as well, so the tolerance is wider than for the levels.
      EXPECT_NEAR(line.args[0], xs[i], 2e-3);
      EXPECT_EQ(line.args[2], line.args[0]);
      EXPECT_EQ(line.args[1], 7000);
      EXPECT_EQ(line.args[3], 1000);
    }
  }
}

TEST(Settings, TheTemperatureRestartsTheEnergyCountAndDrawsOneFrameWithTheNewScale) {
  Rig rig;
  SimState& s = rig.sim.st;
  // The count and the label get values that differ from their reset state; otherwise a click that
  // resets nothing would pass.
  s.CycleCount = 5;
  rig.win.SetCaption(Control::LabE, "10");
  rig.win.SetTextColour(Control::LabE, kBlack);
  const int framesBefore = rig.win.Frames();
  struct Seen {
    int32_t tHot, cycleCount;
    int16_t tempIndex;
    double atmY;
    std::string labE;
    Rgb colour;
  };
  std::vector<Seen> seen;
  // The snapshot is taken in the frame's wait, in the middle of the handler. That shows which
  // values are set before drawing and which only afterwards.
  rig.win.onPump = [&] {
    seen.push_back({s.THot, s.CycleCount, s.TempIndex, s.AtmY, rig.win.Props(Control::LabE).caption,
                    rig.win.Props(Control::LabE).colour});
  };
  OpT_Click(rig.sim, 3);

  EXPECT_EQ(rig.win.Frames() - framesBefore, 1);
  ASSERT_EQ(seen.size(), 1u);
  // The frame already has the new temperature and scale; TempIndex follows after it.
  EXPECT_EQ(seen[0].tHot, 473);
  EXPECT_EQ(seen[0].atmY, s.AtmY);
  EXPECT_EQ(seen[0].tempIndex, 1);
  EXPECT_EQ(seen[0].cycleCount, 0);
  EXPECT_EQ(seen[0].labE, "calcolo...");
  EXPECT_EQ(seen[0].colour, kRed);
  EXPECT_EQ(s.TempIndex, 3);
  EXPECT_FALSE(s.Running);
}

TEST(Settings, AMembraneChangeDrawsTwoFramesAndRecalibrates) {
  Rig rig;
  SimState& s = rig.sim.st;
  // Saved before the click, since the first of the two frames must still use this scale.
  const double oldAtmY = s.AtmY;
  s.CycleCount = 3;
  const int framesBefore = rig.win.Frames();
  std::vector<std::pair<int32_t, double>> seen;  // MembraneVol and AtmY at each frame
  // Records a pair for each wait, so the order of the two updates can be read from the list.
  rig.win.onPump = [&] { seen.push_back({s.MembraneVol, s.AtmY}); };
  OpV_Click(rig.sim, 3);

  EXPECT_EQ(rig.win.Frames() - framesBefore, 2);
  ASSERT_EQ(seen.size(), 2u);
  // The first frame has the new membrane on the old scale, the second the new scale.
  EXPECT_EQ(seen[0], std::make_pair(5000, oldAtmY));
  EXPECT_EQ(seen[1], std::make_pair(5000, s.AtmY));
  EXPECT_NE(s.AtmY, oldAtmY);
  EXPECT_EQ(s.MembraneArea, 2000);
  // A membrane change recalibrates with the temperature already chosen, so THot and TempIndex keep
  // the values from start-up.
  EXPECT_EQ(s.THot, 373);
  EXPECT_EQ(s.TempIndex, 1);
  EXPECT_EQ(s.CycleCount, 0);
  EXPECT_EQ(rig.win.Props(Control::LabE).caption, "calcolo...");
  EXPECT_EQ(rig.win.Props(Control::LabE).colour, kRed);
}

// Valid indexes run from 0 to 3. Others leave the physical values alone, but the click is still
// carried out in full.
TEST(Settings, AnIndexOutsideTheTablesKeepsTheSetting) {
  Rig rig;
  SimState& s = rig.sim.st;
  const double atmY = s.AtmY;
  OpT_Click(rig.sim, 4);
  EXPECT_EQ(s.THot, 373);
  EXPECT_EQ(s.AtmY, atmY);
  // The index is stored even though no temperature belongs to it, so TempIndex can't be assumed to
  // be a valid table index.
  EXPECT_EQ(s.TempIndex, 4);

  const int framesBefore = rig.win.Frames();
  // TempIndex is still 4 here, so both settings are out of range at once. Both frames are drawn
  // and the scale must come out unchanged.
  OpV_Click(rig.sim, -1);
  EXPECT_EQ(rig.win.Frames() - framesBefore, 2);
  EXPECT_EQ(s.MembraneVol, 1000);
  EXPECT_EQ(s.MembraneArea, 400);
  EXPECT_EQ(s.THot, 373);
  EXPECT_EQ(s.AtmY, atmY);
}

TEST(Settings, AFailedHotPressureKeepsItsPreviousValue) {
  Rig rig;
  SimState& s = rig.sim.st;
  // With no cold-wall temperature the hot-side divisor is 0.
  s.TCold = 0;
  // A recognisable value, so that keeping it can be told from recomputing it.
  s.PressHotY = -1000;
  OpT_Click(rig.sim, 1);
  EXPECT_EQ(s.PressHotY, -1000);
  // The cold level is proportional to the cold-wall temperature and becomes 0. The atmosphere
  // level is still updated from the kept hot level: (0 - 1000) / 2 = -500.
  EXPECT_EQ(s.PressColdY, 0);
  EXPECT_EQ(s.AtmY, -500);
}

}  // namespace
}  // namespace quindara::test
