// SPDX-License-Identifier: GPL-3.0-or-later
// The views a lesson switches on: the values on the diagram's axes, read back against the
// scale they stand on and checked clear of each other and of the box's labels; slow motion,
// the same revolution of 300 frames over two or four times the ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "port/control_table.h"
#include "port/message_table.h"
#include "render/axis_values.h"
#include "run/axis_values_shown.h"
#include "run/diagram_handlers.h"
#include "run/dispatch.h"
#include "run/frame_loop.h"
#include "run/lesson_commands.h"
#include "run/slow_motion.h"
#include "sim/number_format.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

using C = Control;

bool Overlap(const AxisValue& a, int left, int top, int right, int bottom) {
  return a.left <= right && left <= a.right && a.top <= bottom && top <= a.bottom;
}

TEST(AxisValues, NumbersInTheItalianForm) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{12, "12"}, Case{2.5, "2,5"}, Case{-0.25, "-0,25"}, Case{0, "0"}})
    EXPECT_EQ(FormatGeneralComma(c.value), c.text);
}

// For the start-up's scale and the arrows' extremes: every value written is its tick's, read
// back from where it stands; inside the client area, clear of each other and of the labels.
TEST(AxisValues, ReadBackAsTheScaleGivesThem) {
  for (int presses : {0, 20, -20}) {
    SCOPED_TRACE(presses);
    Rig rig;
    for (int i = 0; i < std::abs(presses); ++i)
      ControlClicked(rig.sim, presses > 0 ? C::BtPp : C::BtPm);
    const SimState& s = rig.sim.st;
    const double r = -s.AtmY / kAtmosphereNcm2;
    const std::vector<AxisValue> values = AxisValues(s, &FormatGeneralComma);
    int volumes = 0, pressures = 0;
    for (const AxisValue& v : values) {
      SCOPED_TRACE(v.text);
      EXPECT_EQ(v.text, FormatGeneralComma(v.value));
      if (v.volume) {
        ++volumes;
        // Beside its tick: the volume at the column just left of the text's ink.
        const double twips = (v.left - 2) * kTwipsPerPixel - s.DiagOriginX;
        EXPECT_NEAR(twips / kDiagramTwipsPerLitre, v.value, 1.0 / 30);
        EXPECT_GT(v.top, PixelsOf(s.DiagOriginY) - 1);
      } else {
        ++pressures;
        // Standing on its tick: the pressure of the row just below the digits.
        const double twips = (v.bottom + 3) * kTwipsPerPixel - s.DiagOriginY;
        EXPECT_NEAR(-twips / r, v.value, kTwipsPerPixel / r);
        EXPECT_LT(v.right, s.DiagOriginX / kTwipsPerPixel - 1);
      }
      const ControlRow& box = RowOf(C::Pct);
      EXPECT_GE(v.left, 0);
      EXPECT_GE(v.top, 0);
      EXPECT_LT(v.right, PixelsOf(box.width) - 2);
      EXPECT_LT(v.bottom, PixelsOf(box.height) - 2);
      for (const AxisValue& other : values) {
        if (&other != &v) {
          EXPECT_FALSE(Overlap(v, other.left, other.top, other.right, other.bottom));
        }
      }
      for (const ControlRow& c : ControlTable()) {
        if (c.container != C::Pct || !c.visible || c.kind == Kind::CircleShape) continue;
        EXPECT_FALSE(Overlap(v, PixelsOf(c.left), PixelsOf(c.top), PixelsOf(c.left + c.width) - 1,
                             PixelsOf(c.top + c.height) - 1))
            << c.name;
      }
    }
    // Every litre the box shows up to the "V" of the axis, and every N/cm² below the "P".
    EXPECT_EQ(volumes, 18);
    EXPECT_GE(pressures, 10);
  }
}

// Drawn, each value's pixels lie in its box, in grey to black; taken away, the same pixels in
// white; a diagram clear writes them again for the new scale.
TEST(AxisValues, DrawnInTheirBoxesErasedAndRedrawnByClear) {
  Rig rig;
  RecordingSurface& pct = rig.win.pct;
  pct.calls.clear();
  EXPECT_EQ(RunCommand(rig.sim, Command::AxisValues).status, Text(Message::AxisValuesShown));
  const std::vector<Prim> drawn = pct.calls;
  const std::vector<AxisValue> values = rig.sim.axisValuesDrawn;
  ASSERT_FALSE(drawn.empty());
  const SimState& s = rig.sim.st;
  for (const Prim& p : drawn) {
    ASSERT_EQ(p.op, "line");
    const int x1 = static_cast<int>(std::floor(p.args[0] / kTwipsPerPixel));
    const int x2 = static_cast<int>(std::floor(p.args[2] / kTwipsPerPixel));
    const int y = static_cast<int>(std::floor(p.args[1] / kTwipsPerPixel));
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(p.args[1], p.args[3]);
    EXPECT_TRUE(std::any_of(values.begin(), values.end(),
                            [&](const AxisValue& v) { return Overlap(v, x1, y, x1, y); }));
    EXPECT_TRUE(p.colour.r == p.colour.g && p.colour.g == p.colour.b && p.colour.r < 255);
  }
  pct.calls.clear();
  EXPECT_EQ(RunCommand(rig.sim, Command::AxisValues).status, Text(Message::AxisValuesHidden));
  ASSERT_EQ(pct.calls.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(pct.calls[i].args, drawn[i].args);
    EXPECT_EQ(pct.calls[i].colour, kWhite);
  }
  // Hidden, a clear draws none; shown, it draws them for the scale the arrow left.
  BtClear_Click(rig.sim);
  const size_t withoutValues = pct.SinceLastClear().size();
  ShowAxisValues(rig.sim, true);
  ControlClicked(rig.sim, C::BtPp);
  EXPECT_GT(pct.SinceLastClear().size(), withoutValues);
  const std::vector<AxisValue> after = AxisValues(s, &FormatGeneralComma);
  ASSERT_EQ(rig.sim.axisValuesDrawn.size(), after.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(rig.sim.axisValuesDrawn[i].top, after[i].top);
}

// The command goes round the rates; anything but a preset's divisor leaves the rate alone.
TEST(SlowMotion, CommandGoesRoundTheRates) {
  Rig rig;
  const std::vector<std::pair<int, Message>> rounds = {{2, Message::SlowMotionHalf},
                                                       {4, Message::SlowMotionQuarter},
                                                       {1, Message::SlowMotionNormal}};
  for (int lap = 0; lap < 2; ++lap)
    for (const auto& [rate, said] : rounds) {
      EXPECT_EQ(RunCommand(rig.sim, Command::SlowMotion).status, Text(said));
      EXPECT_EQ(rig.sim.slowMotion, rate);
    }
  for (int bad : {0, 3, -2, 8}) {
    SetSlowMotion(rig.sim, bad);
    EXPECT_EQ(rig.sim.slowMotion, 1);
  }
}

// A revolution is 300 frames at every rate, each frame waiting that many ticks, and it draws
// the same frames with the same energy.
TEST(SlowMotion, ARevolutionTakesThreeHundredFramesOfThatManyTicks) {
  std::string energyAtNormal;
  std::vector<float> pointsAtNormal;
  for (int rate : {1, 2, 4}) {
    SCOPED_TRACE(rate);
    Rig rig;
    SetSlowMotion(rig.sim, rate);
    int ticks = 0;
    bool stopped = false;
    std::vector<int64_t> revolutionEnds;
    int32_t cycles = rig.sim.st.CycleCount;
    rig.win.onPump = [&] {
      if (rig.sim.st.CycleCount != cycles) {
        cycles = rig.sim.st.CycleCount;
        revolutionEnds.push_back(rig.sim.framesDrawn);
      }
      if (stopped) return;
      if (revolutionEnds.size() == 3) {
        rig.win.script.push_back({Ev::Stop});
        stopped = true;
      } else {
        ++ticks;
      }
    };
    rig.win.pct.calls.clear();
    const int64_t framesBefore = rig.sim.framesDrawn;
    ControlClicked(rig.sim, C::BtGo);
    ASSERT_EQ(revolutionEnds.size(), 3u);
    EXPECT_EQ(revolutionEnds[1] - revolutionEnds[0], 300);
    EXPECT_EQ(revolutionEnds[2] - revolutionEnds[1], 300);
    // Every frame's wait took the rate's ticks: the pump is called once a tick.
    const int64_t frames = rig.sim.framesDrawn - framesBefore;
    EXPECT_NEAR(static_cast<double>(ticks) / frames, rate, 0.02);
    std::vector<float> points;
    for (const Prim& p : rig.win.pct.calls)
      if (p.op == "line") points.insert(points.end(), p.args.begin(), p.args.end());
    const std::string energy = rig.win.Props(C::LabE).caption;
    if (rate == 1) {
      energyAtNormal = energy;
      pointsAtNormal = points;
    } else {
      EXPECT_EQ(energy, energyAtNormal);
      EXPECT_EQ(points, pointsAtNormal);
    }
  }
}

}  // namespace
}  // namespace quindara::test
