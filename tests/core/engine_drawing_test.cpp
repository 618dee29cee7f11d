// SPDX-License-Identifier: GPL-3.0-or-later
// The engine picture, group by group, against its tables; and one whole frame of each linkage.
#include "render/engine_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run/frame_loop.h"
#include "run/startup.h"
#include "tests/core/expected_prims.h"

namespace quindara::test {
namespace {

const Rgb kGrey150{150, 150, 150};
const Rgb kGrey200{200, 200, 200};
const Rgb kGrey130{130, 130, 130};
const OnSurface& frm = kOnFrm;

// Group A with the guide bars at slider height y.
Prims GroupA(double y) {
  return Join({
      frm.Line(1090, 0, 1800, 0, kBlack),
      frm.Fill(1090, 0, 1140, 2600, kRed),
      frm.Fill(1090, 3400, 1140, 6000, kRed),
      frm.Fill(350, 2600, 400, 3350, kRed),
      frm.Fill(350, 2650, 1140, 2600, kRed),
      frm.Fill(350, 3400, 1140, 3350, kRed),
      frm.Fill(1800, 0, 1850, 2200, kBlue),
      frm.Fill(1800, y - 850, 4700, y - 810, kGrey150),
      frm.Fill(1800, y + 850, 4700, y + 810, kGrey150),
  });
}

Prims GroupB() {
  Prims out;
  // The arcs go over in window coordinates: the centre's y includes the window origin.
  for (int k = 0; k <= 10; ++k)
    out.push_back({"arc", {5650, 3800, float(1300 + k), 3.864045f, 2.45037f}, kGrey150});
  out += frm.Circle(5650, 3000, 1000, kBlack);
  out += frm.Circle(5650, 3000, 100, kBlack);
  return out;
}

Prims GroupC() {
  return Join({
      frm.Fill(1800, 3790, 1850, 6000, kBlue),
      frm.Line(1850, 6000, 1090, 6000, kBlack),
  });
}

// The rod solver's drawing: the slider pin on the slide line, then the rod from the crank pin.
Prims RodDrawing(double pinX, double pinY, double slideX) {
  return Join({frm.Circle(slideX, 3000, 50, kBlack), frm.Line(pinX, pinY, slideX, 3000, kBlack)});
}

TEST(EngineDrawing, FixedPartsFollowTheirTables) {
  struct Case {
    const char* name;
    bool rotary;
    int32_t slideY;
    Prims expected;
  };
  const Case cases[] = {
      {"rotary", true, 3000, Join({GroupA(3000), GroupB(), GroupC()})},
      {"linear: no crank ring", false, 3000, Join({GroupA(3000), GroupC()})},
      // The bars follow SlideY as the previous frame left it: 0 before the first solve.
      {"before the first solve", true, 0, Join({GroupA(0), GroupB(), GroupC()})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimState s = DrawingState();
    s.Rotary = c.rotary;
    s.SlideY = c.slideY;
    RecordingSurface surface("Frm");
    DrawFixedParts(s, surface);
    EXPECT_TRUE(SamePrims(surface.calls, c.expected, 1e-4));
  }
}

TEST(EngineDrawing, MechanismFollowsItsTable) {
  // Spring from 2000 right of the slider to 7000: 21 strokes of pitch 97.5 at X = 3050.
  Prims spring;
  for (int i = 0; i <= 20; ++i) {
    const double low = 5050 + 97.5 * i;
    spring += frm.Circle(low, 3250, 20, kBlack);
    spring += frm.Circle(low + 97.5, 2750, 20, kBlack);
    spring += frm.Line(low, 3250, low + 97.5, 2750, kBlack);
  }
  Prims channelBlocks;
  for (int k = 1; k <= 8; ++k) {
    channelBlocks += frm.Panel(4480 + 150 * k, 2200, 4600 + 150 * k, 2550, kYellow);
    channelBlocks += frm.Panel(4480 + 150 * k, 3800, 4600 + 150 * k, 3450, kYellow);
  }
  const Prims linearAtLeftEnd = Join({
      spring,
      frm.Fill(7150, 2150, 4700, 2190, kGrey150),
      frm.Fill(7150, 3850, 4700, 3810, kGrey150),
      frm.Fill(7150, 2150, 7200, 3850, kGrey150),
      channelBlocks,
  });

  // The first frame of start-up: angle -0.2170491, pin below the centre.
  const double a = -3.1415 / 13.2 + 3.1415 / 150;
  const double firstPinX = 5650 + 350 * std::cos(a);
  const double firstPinY = 3000 - 350 * std::sin(a);

  struct Case {
    const char* name;
    bool rotary;
    double pinX, pinY, pin2X;
    int32_t pin2Y;
    double slideX;  // where the rod ends on the slide line
    Prims expected;
    double tolerance;
  };
  const Case cases[] = {
      {"rotary, angle 0", true, 6000, 3000, 6000, 3000, 3750,
       Join({frm.Circle(6000, 3000, 50, kBlack), frm.Circle(6000, 3000, 50, kBlack),
             RodDrawing(6000, 3000, 3750)}),
       1e-4},
      {"rotary, angle pi/2", true, 5650, 2650, 5650, 2650, 3427.389,
       Join({frm.Circle(5650, 2650, 50, kBlack), frm.Circle(5650, 2650, 50, kBlack),
             RodDrawing(5650, 2650, 3427.389)}),
       1e-3},
      // The second pin is drawn at its rounded y.
      {"rotary, first start-up frame", true, firstPinX, firstPinY, firstPinX, 3075, 3743.05,
       Join({frm.Circle(5991.79, 3075.37, 50, kBlack), frm.Circle(5991.79, 3075, 50, kBlack),
             RodDrawing(5991.79, 3075.37, 3743.05)}),
       1e-2},
      {"linear, angle pi", false, 5300, 3000, 5300, 3000, 3050, linearAtLeftEnd, 1e-4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimState s = DrawingState();
    s.Rotary = c.rotary;
    s.SlideY = 0;
    s.PinX = c.pinX;
    s.PinY = c.pinY;
    s.Pin2X = c.pin2X;
    s.Pin2Y = c.pin2Y;
    RecordingSurface surface("Frm");
    DrawMechanism(s, surface);
    EXPECT_TRUE(SamePrims(surface.calls, c.expected, c.tolerance));
    EXPECT_NEAR(s.SlideX, c.slideX, c.tolerance);
    EXPECT_EQ(s.SlideY, 3000);
  }
}

TEST(EngineDrawing, SpringStrokesRiseOverOnePitchEach) {
  struct Case {
    const char* name;
    double startX, endX, centreY, halfHeight;
    int16_t count;
    Rgb colour;
    double pitch;
  };
  const Case cases[] = {
      {"the engine's spring", 5050, 7000, 3000, 250.0, 20, kBlack, 97.5},
      {"a short one", 0, 400, -100, 10.0, 4, kRed, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimState s = DrawingState();
    RecordingSurface surface("Frm");
    DrawSpring(s, surface, c.startX, c.endX, c.centreY, c.halfHeight, c.count, c.colour);
    const Prims& drawn = surface.calls;
    // count + 1 strokes, each two eyes and the line between them.
    ASSERT_EQ(drawn.size(), 3u * (c.count + 1));
    for (int i = 0; i <= c.count; ++i) {
      const double low = c.startX + i * c.pitch;
      const double high = low + c.pitch;
      const Prims stroke = Join({
          frm.Circle(low, c.centreY + c.halfHeight, 20, c.colour),
          frm.Circle(high, c.centreY - c.halfHeight, 20, c.colour),
          frm.Line(low, c.centreY + c.halfHeight, high, c.centreY - c.halfHeight, c.colour),
      });
      EXPECT_TRUE(SamePrims(Prims(drawn.begin() + 3 * i, drawn.begin() + 3 * i + 3), stroke))
          << "stroke " << i;
    }
    // The last stroke ends one pitch beyond the end.
    EXPECT_FLOAT_EQ(drawn.back().args[2], float(c.endX + c.pitch));
  }
}

TEST(EngineDrawing, SliderAssemblyFollowsItsTable) {
  struct Case {
    const char* name;
    double slideX;
    Prims expected;
  };
  const Case cases[] = {
      // Left end of the stroke: the rod ends at x 450 in the pocket, 50 from its back side; the
      // second band spans X - 1850 to X - 1650 and the strips the rod's full length.
      {"left end of the stroke", 3050,
       Join({
           frm.Panel(2700, 2220, 3850, 3780, kWhite),
           frm.Panel(450, 2800, 2700, 3200, kWhite),
           frm.Panel(2350, 2800, 2550, 3200, kGrey200),
           frm.Panel(1400, 2800, 1200, 3200, kGrey200),
           frm.Panel(2700, 2800, 450, 2720, kYellow),
           frm.Panel(2700, 3200, 450, 3280, kYellow),
       })},
      {"between the ends", 3427.5,
       Join({
           frm.Panel(3077.5, 2220, 4227.5, 3780, kWhite),
           frm.Panel(827.5, 2800, 3077.5, 3200, kWhite),
           frm.Panel(2727.5, 2800, 2927.5, 3200, kGrey200),
           frm.Panel(1777.5, 2800, 1577.5, 3200, kGrey200),
           frm.Panel(3077.5, 2800, 827.5, 2720, kYellow),
           frm.Panel(3077.5, 3200, 827.5, 3280, kYellow),
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool rotary : {true, false}) {
      SimState s = DrawingState();
      s.Rotary = rotary;
      s.SlideX = c.slideX;
      RecordingSurface surface("Frm");
      DrawSlider(s, surface);
      EXPECT_TRUE(SamePrims(surface.calls, c.expected, 1e-4)) << "rotary " << rotary;
    }
  }
}

TEST(EngineDrawing, LinkageOverSliderFollowsItsTable) {
  Prims ribbedBlock = frm.Panel(3850, 2600, 5850, 3400, kWhite);
  for (int k = 1; k <= 12; ++k)
    ribbedBlock += frm.Panel(3850 + 150 * k, 2600, 3910 + 150 * k, 3400, kGrey200);
  struct Case {
    const char* name;
    bool rotary;
    Prims expected;
  };
  const Case cases[] = {
      {"rotary: the rod again, over the slider", true, RodDrawing(5300, 3000, 3050)},
      {"linear: the ribbed block", false, ribbedBlock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimState s = DrawingState();
    s.Rotary = c.rotary;
    s.PinX = 5300;
    s.PinY = 3000;
    s.SlideX = 3050;
    RecordingSurface surface("Frm");
    DrawLinkageOverSlider(s, surface);
    EXPECT_TRUE(SamePrims(surface.calls, c.expected, 1e-4));
  }
}

TEST(EngineDrawing, DisplacerAtBothStops) {
  struct Case {
    const char* name;
    int32_t dispX;
    Prims expected;
  };
  const Case cases[] = {
      // 1170 to 1370, 30 clear of the hot wall's face at 1140; dark blocks 1900 to 2200.
      {"hot stop", 1170,
       Join({
           frm.Panel(1170, 3750, 1370, 5900, kWhite),
           frm.Panel(2120, 3500, 1170, 3310, kWhite),
           frm.Panel(2200, 3310, 1900, 3500, kGrey130),
           frm.Panel(1170, 2250, 1370, 100, kWhite),
           frm.Panel(2150, 2500, 1170, 2700, kWhite),
           frm.Panel(2200, 2700, 1900, 2500, kGrey130),
       })},
      // 1600 to 1800, against the cold wall; dark blocks 2330 to 2630.
      {"cold stop", 1600,
       Join({
           frm.Panel(1600, 3750, 1800, 5900, kWhite),
           frm.Panel(2550, 3500, 1600, 3310, kWhite),
           frm.Panel(2630, 3310, 2330, 3500, kGrey130),
           frm.Panel(1600, 2250, 1800, 100, kWhite),
           frm.Panel(2580, 2500, 1600, 2700, kWhite),
           frm.Panel(2630, 2700, 2330, 2500, kGrey130),
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimState s = DrawingState();
    s.DispX = c.dispX;
    RecordingSurface surface("Frm");
    DrawDisplacer(s, surface);
    EXPECT_TRUE(SamePrims(surface.calls, c.expected, 1e-4));
  }
}

// One frame on the window: the fixed parts with the slider height the previous frame left,
// then the mechanism, the slider, the linkage over it and the displacer with this frame's
// positions.
TEST(EngineDrawing, OneFrameDrawsTheGroupsInTheirOrder) {
  for (bool rotary : {true, false}) {
    SCOPED_TRACE(rotary ? "rotary" : "linear");
    Rig rig;
    if (!rotary) OptL_Click(rig.sim);
    rig.sim.st.SlideY = 0;
    const SimState before = rig.sim.st;
    BtStep_Click(rig.sim);
    SimState after = rig.sim.st;
    ASSERT_EQ(after.SlideY, 3000);

    RecordingSurface expected("Frm");
    DrawFixedParts(before, expected);
    DrawMechanism(after, expected);
    DrawSlider(after, expected);
    DrawLinkageOverSlider(after, expected);
    DrawDisplacer(after, expected);
    const Prims frame = rig.win.frm.SinceLastClear();
    EXPECT_TRUE(SamePrims(frame, expected.calls, 0));
    // The guide bars of this frame were drawn at y 0 (-850 + 800 = -50 on the window).
    ASSERT_GT(frame.size(), 8u);
    EXPECT_EQ(frame[7].args[1], -50.0f);
  }
}

}  // namespace
}  // namespace quindara::test
