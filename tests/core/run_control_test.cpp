// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: Go, Stop, the single steps, the timer, closing, and what each event does when it
// arrives during a run or during a single frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/diagram_handlers.h"
#include "run/frame_loop.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

// The crank angle of one frame. It uses the short value 3.1415, as start-up does, because the
// angle comparisons below allow only a few units of rounding error.
constexpr double kStep = 3.1415 / 150;

// Each test gets its own fixture and so its own started simulator. Frame and clear counts are
// compared with baselines, because start-up has already drawn.
class RunControl : public ::testing::Test {
 protected:
  void SetUp() override {
    framesAtStart = rig.win.Frames();
    clearsOfPctAtStart = rig.win.pct.clears;
    // Start-up's own frames have raised the maximum to 1, so it is reset to measure only what the
    // test does.
    rig.sim.maxLoopDepth = 0;
  }
  // Clicks Go as the window would and returns once the run has ended.
  void Go(std::vector<Event> script) {
    // Assigning replaces whatever was still queued. The handler blocks until the run ends, so the
    // whole script, with its Stop, has to be queued before the click.
    rig.win.script.assign(script.begin(), script.end());
    BtGo_Click(rig.sim);
  }
  int NewFrames() const { return rig.win.Frames() - framesAtStart; }
  bool ExitShown() { return rig.win.Props(Control::btexit).visible; }

  Rig rig;
  int framesAtStart = 0;
  int clearsOfPctAtStart = 0;
};

TEST_F(RunControl, GoThenStopEndsAfterTheFrameInProgress) {
  std::vector<bool> exitShownDuringRun;
  // The hook runs inside the frame's wait, the only place where the test can look at the window
  // while the handler has not yet returned.
  rig.win.onPump = [&] { exitShownDuringRun.push_back(ExitShown()); };
  Go({{Ev::Tick}, {Ev::Tick}, {Ev::Stop}});
  // Frames 1 and 2 end at a tick, frame 3's wait meets Stop and ends at the next tick.
  EXPECT_EQ(NewFrames(), 3);
  EXPECT_FALSE(rig.sim.st.Running);
  EXPECT_EQ(rig.sim.loopDepth, 0);
  EXPECT_EQ(rig.sim.maxLoopDepth, 1);
  EXPECT_TRUE(ExitShown());
  ASSERT_FALSE(exitShownDuringRun.empty());
  EXPECT_FALSE(exitShownDuringRun.front());
  EXPECT_DOUBLE_EQ(rig.sim.st.CrankAngle, rig.sim.st.Crank2Angle);
}

TEST_F(RunControl, GoWhenStoppedFromRunningDrawsNothingMore) {
  rig.sim.st.Running = false;
  // Animate is called without a click. With Running false it must return before its first frame,
  // so the condition is tested ahead of drawing.
  Animate(rig.sim);
  EXPECT_EQ(NewFrames(), 0);
}

TEST_F(RunControl, EveryFrameWaitsForItsOwnTick) {
  // Ticks are the only thing that ends a wait: a run of n ticks draws n + 1 frames.
  rig.win.pumpCalls = 0;
  rig.win.onPump = [&] {
    // The script starts empty and receives its Stop at the 40th pump call. Exactly 40 frames then
    // means one pump call per frame, with none drawn without a wait.
    if (rig.win.pumpCalls == 40) rig.win.script.push_back({Ev::Stop});
  };
  Go({});
  EXPECT_EQ(NewFrames(), 40);
}

TEST_F(RunControl, GoDuringARunRestartsItInPlace) {
  std::vector<Event> script;
  // A thousand pairs make nesting obvious: if each Go started a loop of its own, the depth would
  // climb towards 1000 instead of staying at 1.
  for (int i = 0; i < 1000; ++i) {
    script.push_back({Ev::Go});
    script.push_back({Ev::Tick});
  }
  script.push_back({Ev::Stop});
  Go(script);
  // A Go neither adds a frame nor nests: one frame per tick, one Stop ends it.
  EXPECT_EQ(NewFrames(), 1001);
  EXPECT_EQ(rig.sim.maxLoopDepth, 1);
  EXPECT_FALSE(rig.sim.st.Running);
  EXPECT_TRUE(ExitShown());
}

TEST_F(RunControl, GoInTheStoppingStateResumesTheRun) {
  // Frame 1's wait takes Stop, Go and the first Tick. Go has cancelled the Stop, so that tick
  // leads to frame 2, the next one to frame 3, and the last Stop ends the run there. Without the
  // Go only one frame would be drawn.
  Go({{Ev::Stop}, {Ev::Go}, {Ev::Tick}, {Ev::Tick}, {Ev::Stop}});
  EXPECT_EQ(NewFrames(), 3);
  EXPECT_EQ(rig.sim.maxLoopDepth, 1);
  EXPECT_TRUE(ExitShown());
}

// Frame 1 ends at the Tick, frame 2's wait meets the step, and the step draws frame 3 nested
// inside it, hence a depth of 2. The run then ends without a Stop in the script.
TEST_F(RunControl, StepDuringARunDrawsOneFrameThenStops) {
  for (Ev step : {Ev::Step, Ev::StepBack}) {
    SCOPED_TRACE(step == Ev::Step ? "Step" : "backward Step");
    const int before = rig.win.Frames();
    double angleBeforeStep = 0;
    rig.win.onPump = [&] {
      // The second pump call belongs to frame 2's wait, before the step is delivered. The final
      // angle must differ from this one by exactly one step, so the interrupted run adds no
      // movement of its own.
      if (rig.win.pumpCalls == 2) angleBeforeStep = rig.sim.st.CrankAngle;
    };
    rig.win.pumpCalls = 0;
    Go({{Ev::Tick}, {step}});
    EXPECT_EQ(rig.win.Frames() - before, 3);
    EXPECT_FALSE(rig.sim.st.Running);
    EXPECT_FALSE(rig.sim.st.StepBack);
    EXPECT_FALSE(rig.sim.st.StepOnce);
    EXPECT_EQ(rig.sim.maxLoopDepth, 2);
    EXPECT_FALSE(ExitShown()) << "btexit stays hidden until Stop";
    EXPECT_DOUBLE_EQ(rig.sim.st.CrankAngle, angleBeforeStep + (step == Ev::Step ? kStep : -kStep));
    // The step ended the run but left btexit hidden. Stop brings it back, which also gives the
    // second pass of the loop the same starting point.
    BtStop_Click(rig.sim);
    EXPECT_TRUE(ExitShown());
  }
}

TEST_F(RunControl, DiagramClearsDuringARunKeepItGoing) {
  struct Case {
    const char* name;
    Event event;
    // Frames drawn by the event itself. A membrane change draws two, one on the old scale and one
    // on the new, so that case expects 2 + 2 + 1 = 5 frames and the others 4.
    int nestedFrames;
  };
  const Case cases[] = {
      {"Clear", {Ev::Clear}, 1},        {"up arrow", {Ev::Pp}, 1},     {"down arrow", {Ev::Pm}, 1},
      {"temperature", {Ev::OpT, 2}, 1}, {"membrane", {Ev::OpV, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig per case keeps the temperature or membrane picked by one case from affecting the
    // next.
    Rig fresh;
    const int before = fresh.win.Frames();
    fresh.sim.maxLoopDepth = 0;
    fresh.win.script = {{Ev::Tick}, c.event, {Ev::Stop}};
    BtGo_Click(fresh.sim);
    // Two frames before the event, its own frames, then the run goes on until Stop.
    EXPECT_EQ(fresh.win.Frames() - before, 2 + c.nestedFrames + 1);
    EXPECT_EQ(fresh.sim.maxLoopDepth, 2);
    EXPECT_FALSE(fresh.sim.st.StepOnce);
    EXPECT_FALSE(fresh.sim.st.Running);
  }
}

TEST_F(RunControl, LinkageOptionsDuringARunDrawNothingThemselves) {
  // Only the two Ticks move the run on, giving three frames. Frame 2's wait takes OptR and then
  // OptL, and the later click wins, so Rotary ends false.
  Go({{Ev::OptL}, {Ev::Tick}, {Ev::OptR}, {Ev::OptL}, {Ev::Tick}, {Ev::Stop}});
  EXPECT_EQ(NewFrames(), 3);
  EXPECT_FALSE(rig.sim.st.Rotary);
  EXPECT_EQ(rig.sim.maxLoopDepth, 1);
}

TEST_F(RunControl, CloseIsRefusedWhileRunningAndAcceptedAfterStop) {
  // Frame 1's wait refuses Close and Exit and ends at the Tick. Frame 2's wait takes Stop, after
  // which the second Close is accepted.
  Go({{Ev::Close}, {Ev::Exit}, {Ev::Tick}, {Ev::Stop}, {Ev::Close}});
  EXPECT_TRUE(rig.win.windowClosed);
  // The close in the stopping state ends the last frame's wait at once.
  EXPECT_EQ(NewFrames(), 2);
  EXPECT_TRUE(rig.sim.closed);
  EXPECT_EQ(rig.sim.loopDepth, 0);
}

TEST_F(RunControl, CloseDuringARunLeavesTheRunGoing) {
  // Starts as true so that the test fails if the third pump call never comes and the hook never
  // writes the flag.
  bool closedDuringRun = true;
  rig.win.onPump = [&] {
    if (rig.win.pumpCalls == 3) closedDuringRun = rig.win.windowClosed;
  };
  rig.win.pumpCalls = 0;
  Go({{Ev::Close}, {Ev::Tick}, {Ev::Tick}, {Ev::Stop}});
  EXPECT_FALSE(closedDuringRun);
  EXPECT_FALSE(rig.win.windowClosed);
  EXPECT_EQ(NewFrames(), 3);
  btexit_Click(rig.sim);
  EXPECT_TRUE(rig.win.windowClosed);
}

TEST_F(RunControl, CloseDuringASingleFrameIsRefused) {
  rig.win.script = {{Ev::Close}};
  BtStep_Click(rig.sim);
  EXPECT_FALSE(rig.win.windowClosed);
  EXPECT_EQ(NewFrames(), 1);
  // Preset to true, so the false expected below must have been written by Form_Unload, which now
  // accepts because the single frame is over.
  bool cancel = true;
  Form_Unload(rig.sim, cancel);
  EXPECT_FALSE(cancel);
}

TEST_F(RunControl, NothingActsAfterTheWindowHasClosed) {
  bool cancel = true;
  Form_Unload(rig.sim, cancel);
  ASSERT_FALSE(cancel);
  // Once the close has been accepted, the handlers must return before touching any surface. The
  // clear count is checked too, since a Clear could wipe the diagram without drawing a frame.
  BtGo_Click(rig.sim);
  BtStep_Click(rig.sim);
  BtClear_Click(rig.sim);
  EXPECT_EQ(NewFrames(), 0);
  EXPECT_EQ(rig.win.pct.clears, clearsOfPctAtStart);
}

TEST_F(RunControl, ClicksDuringASingleFrameWaitForItsEnd) {
  struct Case {
    const char* name;
    void (*handler)(Simulator&);
  };
  const Case cases[] = {
      {"Step", BtStep_Click}, {"backward Step", BtStepb_Click}, {"Clear", BtClear_Click}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig fresh;
    const int before = fresh.win.Frames();
    // Start-up recorded one mode for each of its frames; clearing leaves only the mode of the
    // frame under test.
    fresh.win.pumpModes.clear();
    // The frame's wait reaches past the three clicks, takes the Tick behind them and leaves Go,
    // Clear and Stop queued in their order.
    fresh.win.script = {{Ev::Go}, {Ev::Clear}, {Ev::Stop}, {Ev::Tick}};
    c.handler(fresh.sim);
    EXPECT_EQ(fresh.win.Frames() - before, 1);
    EXPECT_FALSE(fresh.sim.st.Running) << "a held Go must not leave the engine running";
    EXPECT_EQ(fresh.win.pumpModes, std::vector<bool>{true});
    ASSERT_EQ(fresh.win.script.size(), 3u) << "the clicks are kept for later, not lost";
    EXPECT_EQ(fresh.win.script.front().kind, Ev::Go);
  }
}

TEST_F(RunControl, DoubleClickOnClearNeverStartsTheEngine) {
  rig.win.script = {{Ev::Clear}};
  BtClear_Click(rig.sim);
  ASSERT_EQ(rig.win.script.size(), 1u);
  // The second click was held during the first one's frame and is delivered only now. The two
  // frames come one after the other, so the depth stays at 1.
  rig.win.Deliver(rig.win.script.front());
  rig.win.script.clear();
  EXPECT_EQ(NewFrames(), 2);
  EXPECT_FALSE(rig.sim.st.Running);
  EXPECT_FALSE(rig.sim.st.StepOnce);
  EXPECT_EQ(rig.sim.maxLoopDepth, 1);
}

TEST_F(RunControl, ClearWhileStoppedDrawsOneFrameAndAdvancesOneStep) {
  const double angle = rig.sim.st.CrankAngle;
  BtClear_Click(rig.sim);
  EXPECT_EQ(NewFrames(), 1);
  EXPECT_FALSE(rig.sim.st.Running);
  EXPECT_EQ(rig.win.pct.clears, clearsOfPctAtStart + 1);
  // Clear draws its frame through a forward single step, so the engine moves on by one step even
  // though it was stopped.
  EXPECT_DOUBLE_EQ(rig.sim.st.CrankAngle, angle + kStep);
}

TEST_F(RunControl, HeldClicksAreHandledByTheRunThatFollows) {
  // A Stop clicked during Clear's frame reaches the run at its first wait.
  rig.win.script = {{Ev::Stop}};
  BtClear_Click(rig.sim);
  ASSERT_EQ(rig.win.script.size(), 1u);
  BtGo_Click(rig.sim);
  EXPECT_EQ(NewFrames(), 2);
  EXPECT_TRUE(ExitShown());
}

TEST_F(RunControl, DepthNeverExceedsTwoWhateverIsClicked) {
  const Ev mix[] = {Ev::Go,  Ev::Clear, Ev::Go,   Ev::Pp,  Ev::Tick, Ev::Go,
                    Ev::OpV, Ev::Pm,    Ev::Tick, Ev::OpT, Ev::Go,   Ev::Tick};
  std::vector<Event> script;
  // The 300 events are 25 rounds of the 12 kinds. As 12 is a multiple of 4, a kind's place fixes
  // its index: OpV at place 6 gets 2 and OpT at place 9 gets 1.
  for (int i = 0; i < 300; ++i) script.push_back({mix[i % 12], i % 4});
  script.push_back({Ev::Stop});
  int deepest = 0;
  rig.win.onPump = [&] { deepest = std::max(deepest, rig.sim.loopDepth); };
  Go(script);
  // An exact 2 shows that nested frames did occur and that none nested further; a limit alone
  // would also pass if nothing nested.
  EXPECT_EQ(deepest, 2);
  EXPECT_LE(rig.sim.maxLoopDepth, 2);
  EXPECT_EQ(rig.sim.loopDepth, 0);
  EXPECT_FALSE(rig.sim.st.Running);
}

TEST_F(RunControl, ForwardStepAcrossTheFullTurnEndsARevolution) {
  SimState& s = rig.sim.st;
  // Both angles start a quarter step short of the full turn of 6.283. One step carries them three
  // quarters of a step past it, so after the wrap about 0.0157 is left.
  s.CrankAngle = s.Crank2Angle = 6.283 - kStep / 4;
  const int32_t cycles = s.CycleCount;
  BtStep_Click(rig.sim);
  EXPECT_GT(s.CrankAngle, 0.0);
  EXPECT_LE(s.CrankAngle, kStep);
  // The sum is written in the order of the simulated steps, add and then subtract the turn, so
  // that it rounds the same way.
  EXPECT_DOUBLE_EQ(s.CrankAngle, 6.283 - kStep / 4 + kStep - 6.283);
  EXPECT_EQ(s.Crank2Angle, s.CrankAngle);
  EXPECT_EQ(s.CycleCount, cycles + 1);
}

TEST_F(RunControl, BackwardStepsGoBelowZeroWithoutEndingRevolutions) {
  SimState& s = rig.sim.st;
  const int32_t cycles = s.CycleCount;
  double expected = s.CrankAngle;
  for (int i = 0; i < 400; ++i) {
    BtStepb_Click(rig.sim);
    // Subtracted step by step to gather the same rounding as the simulator. 400 steps are about
    // 8.38, more than a whole turn, and the angle must still not wrap.
    expected -= kStep;
  }
  EXPECT_DOUBLE_EQ(s.CrankAngle, expected);
  EXPECT_LT(s.CrankAngle, -8.0);
  EXPECT_EQ(s.Crank2Angle, s.CrankAngle);
  EXPECT_EQ(s.CycleCount, cycles);
  EXPECT_FALSE(s.StepBack);
}

TEST_F(RunControl, EachFrameClearsOnlyTheMainWindow) {
  const int pccClears = rig.win.pcc.clears;
  Go({{Ev::Tick}, {Ev::Tick}, {Ev::Stop}});
  // The diagram box must keep what was drawn on it from frame to frame, so a run may not clear it.
  EXPECT_EQ(rig.win.pct.clears, clearsOfPctAtStart);
  EXPECT_EQ(rig.win.pcc.clears, pccClears);
}

}  // namespace
}  // namespace quindara::test
