// SPDX-License-Identifier: GPL-3.0-or-later
// The torque gauge: its scale on PcC and its marker Sp1.
#include "render/torque_gauge.h"

#include <gtest/gtest.h>

#include "run/diagram_handlers.h"
#include "run/frame_loop.h"
#include "run/indicators.h"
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
    PlaceTorqueMarker(s, win);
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

}  // namespace
}  // namespace quindara::test
