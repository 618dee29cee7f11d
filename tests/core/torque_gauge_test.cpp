// SPDX-License-Identifier: GPL-3.0-or-later
// The torque gauge: its scale on PcC and its marker Sp1.
#include "render/torque_gauge.h"

#include <gtest/gtest.h>

#include "run/diagram_handlers.h"
#include "run/frame_loop.h"
#include "run/indicators.h"
#include "run/instruments.h"
#include "tests/core/expected_prims.h"

namespace quindara::test {
namespace {

TEST(TorqueGauge, ScaleHasItsTicksFromTopToBottom) {
  SimState s = DrawingState();
  RecordingSurface pcc("PcC");
  DrawGaugeScale(s, pcc);
  // i = -90 to 40, 50 twips apart, tick 0 at 4700; PcC adds no origin.
  ASSERT_EQ(pcc.calls.size(), 131u);
  for (size_t j = 0; j < pcc.calls.size(); ++j) {
    const Prim& p = pcc.calls[j];
    const float y = 200 + 50.0f * j;
    EXPECT_EQ(p.op, "line");
    EXPECT_EQ(p.colour, kBlack);
    EXPECT_EQ(p.args[0], 0.0f) << "tick " << j;
    EXPECT_EQ(p.args[1], y) << "tick " << j;
    EXPECT_EQ(p.args[3], y) << "tick " << j;
  }
  struct Sample {
    int i;
    float y, length;
  };
  const Sample samples[] = {
      {-90, 200, 150}, {-45, 2450, 100}, {-44, 2500, 40}, {-40, 2700, 150},
      {-1, 4650, 40},  {0, 4700, 300},   {5, 4950, 100},  {15, 5450, 100},
      {30, 6200, 150}, {39, 6650, 40},   {40, 6700, 150},
  };
  for (const Sample& t : samples) {
    const Prim& p = pcc.calls[t.i + 90];
    EXPECT_TRUE(SamePrims({p}, kOnPcC.Line(0, t.y, t.length, t.y, kBlack), 0)) << "i " << t.i;
  }
}

TEST(TorqueGauge, MarkerFollowsTheTorqueUnclamped) {
  struct Case {
    const char* name;
    int32_t gaugeZeroY;
    double torque;
    double top;
  };
  const Case cases[] = {
      {"no torque: on the zero tick", 4700, 0, 4700},
      // The worked frame of "1 litro", "100°", displacer at 1170, both angles 0.
      {"the worked frame", 4700, 5471.144, 5411.249},
      {"negative torque moves it up", 4700, -1000, 4570},
      {"beyond the top of the scale", 4700, -40000, -500},
      {"beyond the bottom", 4700, 20000, 7300},
      {"the first start-up frames, zero still 0", 0, 1000, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindow win;
    SimState s = DrawingState();
    s.GaugeZeroY = c.gaugeZeroY;
    s.Torque = c.torque;
    win.logPortCalls = true;
    PlaceTorqueMarker(s, win, false);
    EXPECT_EQ(win.log, std::vector<std::string>{"movetop Sp1"});
    EXPECT_NEAR(win.Props(Control::Sp1).top, c.top, 1e-3);
  }
}

// On the window the scale is drawn once, at start-up, and stays; the marker follows every frame;
// and none of the gauge's controls is ever shown.
TEST(TorqueGauge, OnTheWindow) {
  Rig rig;
  EXPECT_EQ(rig.win.pcc.calls.size(), 131u);
  rig.win.script = {{Ev::Tick}, {Ev::Clear}, {Ev::Pp}, {Ev::Tick}, {Ev::OptL}, {Ev::Stop}};
  BtGo_Click(rig.sim);
  BtPm_Click(rig.sim);
  EXPECT_EQ(rig.win.pcc.clears, 0);
  EXPECT_EQ(rig.win.pcc.calls.size(), 131u);
  EXPECT_NEAR(rig.win.Props(Control::Sp1).top, 4700 + 0.13 * rig.sim.st.Torque, 1e-3);
  for (Control c : {Control::PcC, Control::Sp1, Control::Label13, Control::Label6})
    EXPECT_FALSE(rig.win.Props(c).visibleSet) << ControlName(c);
}

// Shown with the instruments, the marker keeps its place and size within the scale, and beyond
// either end of it stands at that end of the box, 150 twips tall (the arrowhead's place).
TEST(TorqueGauge, ShownMarkerBeyondTheScaleStandsAtThatEnd) {
  struct Case {
    const char* name;
    double torque;
    ScaleEnd end;
    float top, height;
  };
  // The scale's ticks run from y = 200 to 6700; the box is 6855 tall.
  const Case cases[] = {
      {"no torque: on the zero tick", 0, ScaleEnd::Within, 4700, 40},
      {"the worked frame", 5471.144, ScaleEnd::Within, 5411.249f, 40},
      {"on the first tick", -4500 / 0.13, ScaleEnd::Within, 200, 40},
      {"on the last tick", 2000 / 0.13, ScaleEnd::Within, 6700, 40},
      {"just above the first tick", -4501 / 0.13, ScaleEnd::Above, 0, 150},
      {"far beyond the top", -40000, ScaleEnd::Above, 0, 150},
      {"just below the last tick", 2001 / 0.13, ScaleEnd::Below, 6705, 150},
      {"far beyond the bottom", 20000, ScaleEnd::Below, 6705, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindow win;
    SimState s = DrawingState();
    s.GaugeZeroY = 4700;
    s.Torque = c.torque;
    EXPECT_EQ(TorqueBeyondScale(s), c.end);
    PlaceTorqueMarker(s, win, true);
    const ControlProps& sp1 = win.Props(Control::Sp1);
    EXPECT_EQ(sp1.left, 0);
    EXPECT_EQ(sp1.width, 255);
    EXPECT_NEAR(sp1.top, c.top, 1e-3);
    EXPECT_EQ(sp1.height, c.height);
    // Hidden, the same torque moves only the top, to where the formula puts it.
    win.logPortCalls = true;
    PlaceTorqueMarker(s, win, false);
    EXPECT_EQ(win.log, std::vector<std::string>{"movetop Sp1"});
    EXPECT_NEAR(sp1.top, 4700 + 0.13 * c.torque, 1e-2);
  }
}

// 5 litres and 200°, shown, over three revolutions: the torque leaves the scale below it for
// about half of each revolution, and the marker never leaves its box; it reaches an end of it
// exactly when it is beyond the scale, and within the scale it stands where the formula puts it.
TEST(TorqueGauge, ShownAtFiveLitresAndTwoHundredDegreesStaysInItsBox) {
  Rig rig;
  rig.win.Deliver({Ev::OpV, 3});
  rig.win.Deliver({Ev::OpT, 3});
  ShowInstruments(rig.sim, true);
  constexpr int kFrames = 900;
  const int first = rig.win.Frames();
  int above = 0, below = 0, within = 0;
  rig.win.onPump = [&] {
    const ControlProps& sp1 = rig.win.Props(Control::Sp1);
    const SimState& s = rig.sim.st;
    EXPECT_GE(sp1.top, 0) << "frame " << rig.win.Frames();
    EXPECT_LE(sp1.top + sp1.height, 6855) << "frame " << rig.win.Frames();
    const bool atAnEnd = sp1.top <= 0 || sp1.top + sp1.height >= 6855;
    switch (TorqueBeyondScale(s)) {
      case ScaleEnd::Above:
        ++above;
        EXPECT_EQ(sp1.top, 0);
        break;
      case ScaleEnd::Below:
        ++below;
        EXPECT_EQ(sp1.top + sp1.height, 6855);
        break;
      case ScaleEnd::Within:
        ++within;
        EXPECT_FALSE(atAnEnd);
        EXPECT_NEAR(sp1.top, TorqueMarkerTop(s), 1e-2);
        EXPECT_EQ(sp1.height, 40);
        break;
    }
    if (rig.win.Frames() - first == kFrames && rig.sim.st.Running && rig.win.script.empty())
      rig.win.script.push_back({Ev::Stop});
  };
  rig.win.script = {{Ev::Go}};
  rig.win.PumpEvents(false);
  EXPECT_EQ(rig.win.Frames() - first, kFrames);
  EXPECT_EQ(above, 0);
  EXPECT_GT(below, kFrames / 3);
  EXPECT_GT(within, 0);
}

// Shown while stopped, the marker takes its shown place at once; hidden again, its own size at
// the formula's place.
TEST(TorqueGauge, ShowingAndHidingPlaceTheMarkerAtOnce) {
  Rig rig;
  rig.sim.st.Torque = -40000;
  ShowInstruments(rig.sim, true);
  EXPECT_EQ(rig.win.Props(Control::Sp1).top, 0);
  EXPECT_EQ(rig.win.Props(Control::Sp1).height, 150);
  ShowInstruments(rig.sim, false);
  EXPECT_EQ(rig.win.Props(Control::Sp1).top, 4700 - 0.13f * 40000);
  EXPECT_EQ(rig.win.Props(Control::Sp1).height, 40);
}

}  // namespace
}  // namespace quindara::test
