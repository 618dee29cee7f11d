// SPDX-License-Identifier: GPL-3.0-or-later
// "Step>" and "<Step" against runs: steps from a stopped window trace the points and show the
// energy per revolution that frames of Go from the same state give, and steps back retrace
// them to the state they started from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "port/control_table.h"
#include "run/data_recorder.h"
#include "run/dispatch.h"
#include "run/frame_loop.h"
#include "tests/core/expected_prims.h"
#include "tests/core/physics_fixtures.h"

namespace quindara::test {
namespace {

// What one frame leaves that a run and steps must agree on.
struct Point {
  double crankAngle;
  int32_t dispX;
  int32_t volTotal;
  double pressY;
  double traceX;
  int32_t traceY;
  double energyTurn;
  int32_t cycleCount;
  std::string labE;
  Rgb labEColour;
  bool operator==(const Point&) const = default;
};

void PrintTo(const Point& p, std::ostream* out) {
  *out << "angle " << p.crankAngle << " DispX " << p.dispX << " V " << p.volTotal << " p "
       << p.pressY << " trace (" << p.traceX << ", " << p.traceY << ") E " << p.energyTurn
       << " cycles " << p.cycleCount << " LabE " << p.labE;
}

Point PointOf(Rig& rig) {
  const SimState& s = rig.sim.st;
  const ControlProps& labE = rig.win.Props(Control::LabE);
  return {s.CrankAngle, s.DispX,      s.VolTotal,   s.PressY,     s.TraceX,
          s.TraceY,     s.EnergyTurn, s.CycleCount, labE.caption, labE.colour};
}

// The settings a case clicks, then a run of goFrames frames stopped at its last wait.
struct Preset {
  const char* name;
  int16_t temperature;  // OpT index
  int16_t membrane;     // OpV index
  bool linear;
  int goFrames;
  bool inCarry = false;  // the run stopped with the panel between the walls
};

void Prepare(Rig& rig, const Preset& c) {
  ControlClicked(rig.sim, c.linear ? Control::OptL : Control::OptR);
  ControlClicked(rig.sim, OptionControl(OptionGroup::Membrane, c.membrane));
  ControlClicked(rig.sim, OptionControl(OptionGroup::Temperature, c.temperature));
  if (c.goFrames > 0) RunAndRecord(rig, c.goFrames);
  rig.win.script.clear();
  if (c.inCarry) {
    EXPECT_GT(rig.sim.st.DispX, rig.sim.st.DispHotStop);
    EXPECT_LT(rig.sim.st.DispX, rig.sim.st.DispColdStop);
  }
}

// Go pressed on a stopped window, stopped at the wait of its frames-th frame.
std::vector<Point> RunFrames(Rig& rig, int frames) {
  std::vector<Point> out;
  const int first = rig.win.Frames();
  rig.win.onPump = [&] {
    const int frame = rig.win.Frames() - first;
    if (frame == static_cast<int>(out.size())) return;
    out.push_back(PointOf(rig));
    if (frame >= frames) rig.win.script.push_front({Ev::Stop});
  };
  BtGo_Click(rig.sim);
  rig.win.onPump = nullptr;
  return out;
}

// Go, and in the wait of its frames-th frame the given step.
void RunThenStep(Rig& rig, int frames, Ev step) {
  const int first = rig.win.Frames();
  bool pressed = false;
  rig.win.onPump = [&] {
    if (pressed || rig.win.Frames() - first != frames) return;
    rig.win.script.push_front({step});
    pressed = true;
  };
  BtGo_Click(rig.sim);
  rig.win.onPump = nullptr;
}

std::vector<Point> StepFrames(Rig& rig, int steps) {
  std::vector<Point> out;
  for (int i = 0; i < steps; ++i) {
    BtStep_Click(rig.sim);
    out.push_back(PointOf(rig));
  }
  return out;
}

Prims Since(const RecordingSurface& surface, size_t from) {
  return Prims(surface.calls.begin() + static_cast<std::ptrdiff_t>(from), surface.calls.end());
}

// The 200° settings in the middle of the table gave 4 J on LabE by steps, 28 J by Go.
const Preset kPresets[] = {
    {"the window as start-up leaves it", 1, 0, false, 0},
    {"200°, 1 litro, rotary, after a run", 3, 0, false, 450},
    {"200°, 5 litri, linear, after a run", 3, 3, true, 450},
    {"50°, 2 litri, linear, after a run", 0, 1, true, 400},
    {"150°, 3 litri, rotary, stopped during a carry", 2, 2, false, 425, true},
    {"100°, 1 litro, linear, stopped during the carry back", 1, 0, true, 578, true},
};

// 300 presses of "Step>" against 300 frames of Go, on two windows brought to the same state.
void ExpectStepsTraceTheRun(const Preset& c) {
  constexpr int kSteps = 300;
  {
    Rig stepped;
    Rig run;
    Prepare(stepped, c);
    Prepare(run, c);
    ASSERT_EQ(PointOf(stepped), PointOf(run));
    const size_t pctStepped = stepped.win.pct.calls.size();
    const size_t pctRun = run.win.pct.calls.size();

    const std::vector<Point> steps = StepFrames(stepped, kSteps);
    const std::vector<Point> frames = RunFrames(run, kSteps);
    ASSERT_EQ(frames.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
      ASSERT_EQ(steps[i], frames[i]) << "frame " << i + 1;
    }
    // The diagram: the same segments, joined, with nothing else drawn.
    EXPECT_TRUE(SamePrims(Since(stepped.win.pct, pctStepped), Since(run.win.pct, pctRun), 0));
    EXPECT_EQ(Since(stepped.win.pct, pctStepped).size(), static_cast<size_t>(kSteps));
    // The panel is carried all the way over in both directions, as in a run.
    int32_t coldest = 0;
    int32_t hottest = 1 << 30;
    for (const Point& p : steps) {
      coldest = std::max(coldest, p.dispX);
      hottest = std::min(hottest, p.dispX);
    }
    EXPECT_EQ(coldest, 1600);
    EXPECT_EQ(hottest, 1170);
    // A revolution ended within the steps, and its energy is shown where a run was before.
    if (c.goFrames > 0) {
      EXPECT_EQ(steps.back().labEColour, kBlack) << steps.back().labE;
    }
    EXPECT_EQ(stepped.sim.recorder.frames.size(), run.sim.recorder.frames.size());
    EXPECT_EQ(stepped.sim.recorder.revolutions.size(), run.sim.recorder.revolutions.size());
    if (!stepped.sim.recorder.revolutions.empty()) {
      EXPECT_EQ(stepped.sim.recorder.revolutions.back().joules,
                run.sim.recorder.revolutions.back().joules);
    }
  }
}

TEST(Stepping, StepsFromAStoppedWindowTraceWhatGoTraces) {
  for (const Preset& c : kPresets) {
    SCOPED_TRACE(c.name);
    ExpectStepsTraceTheRun(c);
  }
}

TEST(Stepping, TheEnergyOfARevolutionSteppedThroughIsThatOfARun) {
  // 620 presses after "200°", as a teacher would step through a revolution and a bit.
  Rig stepped;
  Rig run;
  ControlClicked(stepped.sim, Control::OpT3);
  ControlClicked(run.sim, Control::OpT3);
  const std::vector<Point> steps = StepFrames(stepped, 620);
  const std::vector<Point> frames = RunFrames(run, 620);
  EXPECT_EQ(steps.back().labE, "28");
  EXPECT_EQ(frames.back().labE, "28");
}

// Everything a frame changes, as the window shows it and as the state keeps it.
struct Snapshot {
  SimState s;
  std::vector<std::string> captions;
  std::vector<Rgb> colours;
  std::vector<bool> visible;
  std::vector<float> places;
  Prims engine;
  size_t frames = 0, revolutions = 0;
  int64_t droppedFrames = 0;
  double firstAngle = 0, lastAngle = 0, lastVolume = 0;
  int phase = 0;
};

Snapshot SnapshotOf(Rig& rig) {
  Snapshot out;
  out.s = rig.sim.st;
  for (Control c : {Control::LabE, Control::LabEI, Control::LabP, Control::LabF, Control::LabS,
                    Control::LabVf, Control::Lb1, Control::LabM0}) {
    out.captions.push_back(rig.win.Props(c).caption);
    out.colours.push_back(rig.win.Props(c).colour);
  }
  out.visible.push_back(rig.win.Props(Control::LabM2).visible);
  for (Control c : {Control::Sp0, Control::Spx, Control::Spy, Control::Sp1}) {
    out.places.push_back(rig.win.Props(c).left);
    out.places.push_back(rig.win.Props(c).top);
  }
  out.engine = rig.win.frm.SinceLastClear();
  const DataRecorder& r = rig.sim.recorder;
  out.frames = r.frames.size();
  out.revolutions = r.revolutions.size();
  out.droppedFrames = r.droppedFrames;
  out.firstAngle = r.frames.empty() ? 0 : r.frames.front().crankAngle;
  out.lastAngle = r.frames.empty() ? 0 : r.frames.back().crankAngle;
  out.lastVolume = r.frames.empty() ? 0 : r.frames.back().volume;
  out.phase = r.phase;
  return out;
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.s.CrankAngle, b.s.CrankAngle);
  EXPECT_EQ(a.s.Crank2Angle, b.s.Crank2Angle);
  EXPECT_EQ(a.s.CycleCount, b.s.CycleCount);
  EXPECT_EQ(a.s.PinX, b.s.PinX);
  EXPECT_EQ(a.s.PinY, b.s.PinY);
  EXPECT_EQ(a.s.SlideX, b.s.SlideX);
  EXPECT_EQ(a.s.SlideRel, b.s.SlideRel);
  EXPECT_EQ(a.s.DispX, b.s.DispX);
  EXPECT_EQ(a.s.DispUsed, b.s.DispUsed);
  EXPECT_EQ(a.s.VolTotal, b.s.VolTotal);
  EXPECT_EQ(a.s.VolCold, b.s.VolCold);
  EXPECT_EQ(a.s.PressY, b.s.PressY);
  EXPECT_EQ(a.s.PressRatio, b.s.PressRatio);
  EXPECT_EQ(a.s.EnergyTurn, b.s.EnergyTurn);
  EXPECT_EQ(a.s.Torque, b.s.Torque);
  EXPECT_EQ(a.s.TraceX, b.s.TraceX);
  EXPECT_EQ(a.s.TraceY, b.s.TraceY);
  EXPECT_EQ(a.s.HasPrevFrame, b.s.HasPrevFrame);
  EXPECT_EQ(a.s.PrevVolTotal, b.s.PrevVolTotal);
  EXPECT_EQ(a.s.PrevGauge, b.s.PrevGauge);
  EXPECT_EQ(a.s.Running, b.s.Running);
  EXPECT_EQ(a.s.StepOnce, b.s.StepOnce);
  EXPECT_EQ(a.s.StepBack, b.s.StepBack);
  EXPECT_EQ(a.captions, b.captions);
  EXPECT_EQ(a.colours, b.colours);
  EXPECT_EQ(a.visible, b.visible);
  EXPECT_EQ(a.places, b.places);
  EXPECT_TRUE(SamePrims(a.engine, b.engine, 0));
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.revolutions, b.revolutions);
  EXPECT_EQ(a.droppedFrames, b.droppedFrames);
  EXPECT_EQ(a.firstAngle, b.firstAngle);
  EXPECT_EQ(a.lastAngle, b.lastAngle);
  EXPECT_EQ(a.lastVolume, b.lastVolume);
  EXPECT_EQ(a.phase, b.phase);
}

TEST(Stepping, FiveStepsForwardAndFiveBackLeaveTheStateWhereItWas) {
  struct Case {
    Preset setup;
    bool recordingFull;  // the recording at its bound, so that each step drops its oldest row
  };
  const Case cases[] = {
      // The angle is still negative: no phase named yet, the fifth step names the first.
      {{"straight after start-up", 1, 0, false, 0}, false},
      {{"stopped during a carry", 2, 2, false, 125, true}, false},
      // The steps end a revolution: the count, LabE, the energy's sum and the recording's
      // revolution go back with it.
      {{"just before the end of a revolution", 3, 0, false, 603}, false},
      {{"linear, 5 litri, stopped during the carry back", 3, 3, true, 575, true}, false},
      {{"the recording at its bound", 1, 0, false, 40}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup.name);
    Rig rig;
    Prepare(rig, c.setup);
    if (c.recordingFull) {
      while (rig.sim.recorder.frames.size() < kMaxRecordedFrames)
        RecordFrame(rig.sim.recorder, -1, rig.sim.st);
      rig.sim.recorder.frames.front().crankAngle = 99;
    }
    const Snapshot before = SnapshotOf(rig);
    const size_t pctBefore = rig.win.pct.calls.size();
    for (int i = 0; i < 5; ++i) BtStep_Click(rig.sim);
    const Snapshot ahead = SnapshotOf(rig);
    const Prims traced = Since(rig.win.pct, pctBefore);
    ASSERT_EQ(traced.size(), 5u);
    for (int i = 0; i < 5; ++i) BtStepb_Click(rig.sim);
    {
      SCOPED_TRACE("back where the steps began");
      ExpectSame(SnapshotOf(rig), before);
    }
    // Going back draws nothing on the diagram; going forward again draws the same segments
    // and reaches the same state: the latch counters came back too.
    const size_t pctBack = rig.win.pct.calls.size();
    EXPECT_EQ(pctBack, pctBefore + traced.size());
    for (int i = 0; i < 5; ++i) BtStep_Click(rig.sim);
    EXPECT_TRUE(SamePrims(Since(rig.win.pct, pctBack), traced, 0));
    {
      SCOPED_TRACE("five steps again");
      ExpectSame(SnapshotOf(rig), ahead);
    }
  }
}

TEST(Stepping, AStepDuringARunDrawsTheRunsNextFrameOrItsPreviousOne) {
  // A run of 130 frames, a step pressed in the wait of the last: the same as a run of 131 or
  // of 129 frames. 130 frames in, the panel is being carried toward the cold wall.
  const struct {
    const char* name;
    Ev step;
    int runFrames;
  } cases[] = {{"Step>", Ev::Step, 131}, {"<Step", Ev::StepBack, 129}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig stepped;
    RunThenStep(stepped, 130, c.step);
    Rig run;
    RunFrames(run, c.runFrames);
    EXPECT_EQ(PointOf(stepped), PointOf(run));
    EXPECT_FALSE(stepped.sim.st.Running);
    // The steps after it go on along the run's cycle.
    const std::vector<Point> steps = StepFrames(stepped, 30);
    Rig longer;
    const std::vector<Point> frames = RunFrames(longer, c.runFrames + 30);
    EXPECT_EQ(steps.back(), frames.back());
  }
}

}  // namespace
}  // namespace quindara::test
