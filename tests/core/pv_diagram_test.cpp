// SPDX-License-Identifier: GPL-3.0-or-later
// The PV diagram: scales, calibration square, isotherms, the per-frame trace and markers, and
// the diagram's buttons.
#include "render/pv_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "run/diagram_handlers.h"
#include "run/frame_loop.h"
#include "tests/core/expected_prims.h"

namespace quindara::test {
namespace {

const OnSurface& pct = kOnPct;
const Rgb kGrey170{170, 170, 170};

// 31 volume and 31 pressure ticks, alternating, after the two axes.
constexpr size_t kFirstTick = 2;
constexpr size_t kAfterTicks = kFirstTick + 2 * 31;

Prims Diagram(const SimState& s) {
  RecordingSurface surface("Pct");
  DrawDiagram(s, surface);
  return surface.calls;
}

bool HasColour(const Prims& prims, Rgb colour) {
  for (const Prim& p : prims)
    if (p.colour == colour) return true;
  return false;
}

TEST(PvDiagram, ScalesAndSquareAtTheStartUpAtmosphere) {
  SimState s = DrawingState();
  s.AtmY = -3629.179;
  const double r = 362.9179;  // twips per N/cm²
  const Prims drawn = Diagram(s);
  ASSERT_GT(drawn.size(), kAfterTicks + 2);

  EXPECT_TRUE(SamePrims(Prims(drawn.begin(), drawn.begin() + kFirstTick),
                        Join({pct.Line(0, 0, 9000, 0, kBlack), pct.Line(0, 0, 0, -6500, kBlack)})));
  // Long at every tenth, medium at the fives between, short elsewhere.
  const double lengths[31] = {200, 100, 100, 100, 100, 150, 100, 100, 100, 100, 200,
                              100, 100, 100, 100, 150, 100, 100, 100, 100, 200, 100,
                              100, 100, 100, 150, 100, 100, 100, 100, 200};
  for (int i = 0; i <= 30; ++i) {
    const Prims ticks = Join({pct.Line(500 * i, 0, 500 * i, lengths[i], kBlack),
                              pct.Line(0, -i * r, -lengths[i], -i * r, kBlack)});
    const auto at = drawn.begin() + kFirstTick + 2 * i;
    EXPECT_TRUE(SamePrims(Prims(at, at + 2), ticks)) << "tick " << i;
  }
  // The long pressure tick i = 10 lies on the atmospheric level, 3370.821 inside the box.
  EXPECT_NEAR(drawn[kFirstTick + 2 * 10 + 1].args[1], 3370.821, 1e-3);

  // The square: one litre by one N/cm², outlined in black over its green.
  EXPECT_TRUE(SamePrims(Prims(drawn.begin() + kAfterTicks, drawn.begin() + kAfterTicks + 2),
                        Join({pct.Fill(0, 0, 500, -r, kGreen), pct.Box(0, 0, 500, -r, kBlack)})));

  // Then the five isotherms, each a run of segments in its colour, in this order.
  std::vector<Rgb> runs;
  for (auto p = drawn.begin() + kAfterTicks + 2; p != drawn.end(); ++p) {
    EXPECT_EQ(p->op, "line");
    if (runs.empty() || !(runs.back() == p->colour)) runs.push_back(p->colour);
  }
  EXPECT_EQ(runs, (std::vector<Rgb>{kGreen, kBlue, kRed}));
  size_t hotStarts = 0;
  for (auto p = drawn.begin() + kAfterTicks + 2; p != drawn.end(); ++p)
    if (p->colour == kRed && p->args[0] < (p - 1)->args[0]) ++hotStarts;
  EXPECT_EQ(hotStarts, 3u) << "the red run holds three isotherms";
}

TEST(PvDiagram, DrawingItTwiceDrawsTheSamePictureAgain) {
  SimState s = DrawingState();
  s.AtmY = -3629.179;
  RecordingSurface surface("Pct");
  DrawDiagram(s, surface);
  const Prims once = surface.calls;
  DrawDiagram(s, surface);
  EXPECT_TRUE(SamePrims(surface.calls, Join({once, once}), 0));
}

TEST(PvDiagram, IsothermsRunFromTheCutLineToTheRightEdge) {
  struct Segment {
    double x1, y1, x2, y2;
  };
  struct Case {
    double t;
    Rgb colour;
    Segment first;  // left end rounded, above the cut; right end exact, below it
    double endY;    // at x 8500
  };
  const Case cases[] = {
      {298, kGreen, {2900, -6166, 3000, -5960}, -2103.529},
      {323, kBlue, {3200, -6056, 3300, -5872.727}, -2280},
      {373, kRed, {3700, -6049, 3800, -5889.474}, -2632.941},
      {423, kRed, {4200, -6043, 4300, -5902.326}, -2985.882},
      {473, kRed, {4700, -6038, 4800, -5912.5}, -3338.824},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    SimState s = DrawingState();
    RecordingSurface surface("Pct");
    DrawIsotherm(s, surface, c.t, c.colour);
    const Prims& drawn = surface.calls;
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(SamePrims({drawn.front()},
                          pct.Line(c.first.x1, c.first.y1, c.first.x2, c.first.y2, c.colour)));
    // Segments 100 twips wide, one after the other, each starting at the previous right end's
    // ordinate rounded to a whole twip.
    for (size_t i = 1; i < drawn.size(); ++i) {
      const std::vector<float>& prev = drawn[i - 1].args;
      const std::vector<float>& seg = drawn[i].args;
      EXPECT_EQ(drawn[i].colour, c.colour);
      EXPECT_EQ(seg[0], prev[2]) << "segment " << i;
      EXPECT_EQ(seg[2] - seg[0], 100.0f) << "segment " << i;
      EXPECT_EQ(seg[1], 7000 + std::nearbyint(prev[3] - 7000.0)) << "segment " << i;
    }
    EXPECT_EQ(drawn.back().args[2], 300 + 8500.0f);
    EXPECT_NEAR(drawn.back().args[3], 7000 + c.endY, 2e-3);
  }

  // At x 8000 the 323 K curve is at 2422.5: the next segment starts at 2422, the even one.
  SimState s = DrawingState();
  RecordingSurface surface("Pct");
  DrawIsotherm(s, surface, 323, kBlue);
  bool found = false;
  for (const Prim& p : surface.calls)
    if (p.args[0] == 300 + 8000.0f) {
      found = true;
      EXPECT_EQ(p.args[1], 7000 - 2422.0f);
    }
  EXPECT_TRUE(found);
}

TEST(PvDiagram, PlotCurrentPointExtendsTheTraceAndMovesTheMarkers) {
  struct Case {
    const char* name;
    bool stepOnce;
    int32_t volTotal;
    double pressY;
    Prims segment;
    float markerLeft, markerTop;  // Spx's left, Spy's top; Sp0 at both
    double traceX;
    int32_t traceY;
  };
  // Each frame starts with the trace's previous point at (5900, -3200).
  const Case cases[] = {
      {"a running frame", false, 12000, -3269.142, pct.Line(5900, -3200, 6000, -3269.142, kBlack),
       6235, 3705.858f, 6000, -3269},
      // The trace restarts at the current point: less than a twip, at most a dot.
      {"a single frame", true, 12000, -3269.142, pct.Line(6000, -3269, 6000, -3269.142, kBlack),
       6235, 3705.858f, 6000, -3269},
      {"a half twip rounds to the even ordinate", false, 12000, -3268.5,
       pct.Line(5900, -3200, 6000, -3268.5, kBlack), 6235, 3706.5f, 6000, -3268},
      {"and the other way", false, 12000, -3269.5, pct.Line(5900, -3200, 6000, -3269.5, kBlack),
       6235, 3705.5f, 6000, -3270},
      {"an odd volume", false, 12001, -3269.142, pct.Line(5900, -3200, 6000.5, -3269.142, kBlack),
       6235.5f, 3705.858f, 6000.5, -3269},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindow win;
    Simulator sim(win);
    SimState& s = sim.st;
    s = DrawingState();
    s.StepOnce = c.stepOnce;
    s.VolTotal = c.volTotal;
    s.PressY = c.pressY;
    s.TraceX = 5900;
    s.TraceY = -3200;
    PlotCurrentPoint(sim);
    EXPECT_TRUE(SamePrims(win.pct.calls, c.segment));
    EXPECT_FLOAT_EQ(win.Props(Control::Spx).left, c.markerLeft);
    EXPECT_FLOAT_EQ(win.Props(Control::Spx).top, 6975);
    EXPECT_FLOAT_EQ(win.Props(Control::Spy).left, 235);
    EXPECT_NEAR(win.Props(Control::Spy).top, c.markerTop, 1e-3);
    EXPECT_FLOAT_EQ(win.Props(Control::Sp0).left, c.markerLeft);
    EXPECT_NEAR(win.Props(Control::Sp0).top, c.markerTop, 1e-3);
    EXPECT_EQ(s.TraceX, c.traceX);
    EXPECT_EQ(s.TraceY, c.traceY);
  }
}

// The trace lines of a cleared diagram: everything after its redraw and atmospheric line.
Prims TraceAfterClear(const Prims& sinceClear, const Prims& diagram) {
  return Prims(sinceClear.begin() + diagram.size() + 1, sinceClear.end());
}

// Each segment starts where the previous one ended, at its ordinate rounded to a whole twip.
void ExpectJoined(const Prims& trace) {
  for (size_t i = 1; i < trace.size(); ++i) {
    EXPECT_EQ(trace[i].args[0], trace[i - 1].args[2]) << "segment " << i;
    EXPECT_EQ(trace[i].args[1], 7000 + std::nearbyint(trace[i - 1].args[3] - 7000.0))
        << "segment " << i;
  }
}

TEST(PvDiagram, ClearRedrawsTheDiagramAndDrawsOneFrame) {
  struct Case {
    const char* name;
    bool running;
    size_t framesAfterClear;  // frames of the run that follow Clear's own
  };
  // Running, the pump delivers Clear in the wait after the run's first frame, then two ticks
  // and Stop: two more frames follow Clear's.
  const Case cases[] = {{"while stopped", false, 0}, {"while running", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    SimState& s = rig.sim.st;
    DrawLine(s, rig.win.pct, 0, -3000, 8500, -3000, kGrey170);  // a reference line to clear
    const double angle = s.CrankAngle;
    const int frames = rig.win.Frames();
    if (c.running) {
      rig.win.script = {{Ev::Clear}, {Ev::Tick}, {Ev::Tick}, {Ev::Stop}};
      BtGo_Click(rig.sim);
    } else {
      BtClear_Click(rig.sim);
    }
    EXPECT_FALSE(s.Running);
    const int clearFrame = c.running ? 1 : 0;
    EXPECT_EQ(rig.win.Frames(), frames + clearFrame + 1 + int(c.framesAfterClear));
    EXPECT_NEAR(s.CrankAngle, angle + (clearFrame + 1 + c.framesAfterClear) * 3.1415 / 150, 1e-12);

    const Prims sinceClear = rig.win.pct.SinceLastClear();
    const Prims diagram = Diagram(s);
    ASSERT_GT(sinceClear.size(), diagram.size() + 1);
    EXPECT_TRUE(SamePrims(Prims(sinceClear.begin(), sinceClear.begin() + diagram.size() + 1),
                          Join({diagram, pct.Line(0, s.AtmY, 8500, s.AtmY, kBlack)}), 0));
    EXPECT_FALSE(HasColour(sinceClear, kGrey170));
    const Prims trace = TraceAfterClear(sinceClear, diagram);
    ASSERT_EQ(trace.size(), 1 + c.framesAfterClear);
    // Clear's frame restarts the trace at its point: at most a dot.
    EXPECT_EQ(trace[0].args[0], trace[0].args[2]);
    EXPECT_LT(std::fabs(trace[0].args[1] - trace[0].args[3]), 0.5f);
    ExpectJoined(trace);
    // The markers stand at the last frame's point.
    EXPECT_FLOAT_EQ(rig.win.Props(Control::Sp0).left, float(235 + s.VolTotal / 2.0));
    EXPECT_FLOAT_EQ(rig.win.Props(Control::Sp0).top, float(6975 + s.PressY));
  }
}

TEST(PvDiagram, ArrowsMoveTheAtmosphericLineAndRestartTheCount) {
  struct Case {
    const char* name;
    std::function<void(Simulator&)> click;
    double delta;
  };
  const Case cases[] = {{"up", BtPp_Click, -50}, {"down", BtPm_Click, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    SimState& s = rig.sim.st;
    DrawLine(s, rig.win.pct, 0, -3000, 8500, -3000, kGrey170);
    s.CycleCount = 4;
    rig.win.SetCaption(Control::LabE, "12.5");
    rig.win.SetTextColour(Control::LabE, kBlack);
    const double atm = s.AtmY;
    const Prims before = Diagram(s);

    c.click(rig.sim);

    EXPECT_DOUBLE_EQ(s.AtmY, atm + c.delta);
    EXPECT_EQ(s.CycleCount, 0);
    EXPECT_EQ(rig.win.Props(Control::LabE).caption, "calcolo...");
    EXPECT_EQ(rig.win.Props(Control::LabE).colour, kRed);
    EXPECT_FALSE(s.Running);

    // Cleared, redrawn with the atmospheric line, one frame, then the diagram once more.
    const Prims sinceClear = rig.win.pct.SinceLastClear();
    const Prims diagram = Diagram(s);
    ASSERT_EQ(sinceClear.size(), 2 * diagram.size() + 2);
    EXPECT_TRUE(SamePrims(Prims(sinceClear.begin(), sinceClear.begin() + diagram.size() + 1),
                          Join({diagram, pct.Line(0, s.AtmY, 8500, s.AtmY, kBlack)}), 0));
    EXPECT_TRUE(SamePrims(Prims(sinceClear.end() - diagram.size(), sinceClear.end()), diagram, 0));
    EXPECT_FALSE(HasColour(sinceClear, kGrey170));
    // The pressure ticks move 5 twips apart per N/cm²; the isotherms stay.
    const size_t firstPressureTick = kFirstTick + 2 * 1 + 1;
    EXPECT_NEAR(diagram[firstPressureTick].args[1] - before[firstPressureTick].args[1],
                c.delta / 10, 1e-3);
    EXPECT_TRUE(SamePrims(Prims(diagram.begin() + kAfterTicks + 2, diagram.end()),
                          Prims(before.begin() + kAfterTicks + 2, before.end()), 0));
  }
}

// After start-up ("1 litro", "100°") the atmospheric line runs through the long pressure tick
// i = 10, at 3370.821 inside the box.
TEST(PvDiagram, StartUpLeavesTheAtmosphericLineOnTheLongTick) {
  Rig rig;
  const float y = 3370.821f;
  bool line = false;
  bool tick = false;
  for (const Prim& p : rig.win.pct.SinceLastClear()) {
    if (p.op != "line" || !(p.colour == kBlack)) continue;
    if (std::fabs(p.args[1] - y) > 1e-3 || p.args[1] != p.args[3]) continue;
    if (p.args[0] == 300 && p.args[2] == 8800) line = true;
    if (p.args[0] == 300 && p.args[2] == 100) tick = true;
  }
  EXPECT_TRUE(line);
  EXPECT_TRUE(tick);
}

}  // namespace
}  // namespace quindara::test
