#include "sim/frame_loop.h"

#include <algorithm>

#include "render/engine_drawing.h"
#include "render/phase_captions.h"
#include "render/pv_diagram.h"
#include "render/torque_gauge.h"
#include "sim/gas_model.h"
#include "sim/kinematics.h"

namespace quindara {
namespace {

constexpr double kPi = 3.1415;

// Keeps the loop bookkeeping right however a call of Animate is left.
class LoopCall {
 public:
  LoopCall(Simulator& sim, LatchCounters& counters, bool continuous)
      : sim_(sim), outerCounters_(sim.runCounters), continuous_(continuous) {
    ++sim_.loopDepth;
    sim_.maxLoopDepth = std::max(sim_.maxLoopDepth, sim_.loopDepth);
    if (continuous_) sim_.runCounters = &counters;
  }
  ~LoopCall() {
    if (continuous_) sim_.runCounters = outerCounters_;
    --sim_.loopDepth;
  }
  LoopCall(const LoopCall&) = delete;
  LoopCall& operator=(const LoopCall&) = delete;

 private:
  Simulator& sim_;
  LatchCounters* outerCounters_;
  bool continuous_;
};

void AdvanceCrank(Simulator& sim) {
  SimState& s = sim.st;
  const double step = kPi / s.StepDivisor;
  if (s.StepBack) {
    s.CrankAngle -= step;
    s.Crank2Angle -= step;
  } else {
    s.CrankAngle += step;
    s.Crank2Angle += step;
  }
  const double fullTurn = 2 * kPi;
  if (s.CrankAngle > fullTurn) {
    s.CrankAngle -= fullTurn;
    EndRevolution(s, sim.win);
  }
  if (s.Crank2Angle > fullTurn) s.Crank2Angle -= fullTurn;
}

}  // namespace

void DrawFrame(Simulator& sim, LatchCounters& counters) {
  SimState& s = sim.st;
  ++sim.framesDrawn;
  Surface& frm = sim.win.Frm();
  // Clearing and drawing the fixed parts always gives the same picture for the same key, so a
  // surface that keeps a copy of it restores that instead.
  const std::string key = FixedPartsKey(s);
  if (!frm.RestoreSnapshot(key)) {
    frm.Clear();
    DrawFixedParts(s, frm);
    frm.SaveSnapshot(key);
  }
  AdvanceCrank(sim);
  ComputeCrankPins(s);
  DrawMechanism(s, frm);
  DrawSlider(s, frm);
  DrawLinkageOverSlider(s, frm);
  RunDisplacerLatch(s, counters);
  DrawDisplacer(s, frm);
  ShowPhase(s, sim.win);
  UpdateGasModel(s, sim.win);
  PlaceTorqueMarker(s, sim.win);
  PlotCurrentPoint(s, sim.win);
}

void Animate(Simulator& sim) {
  SimState& s = sim.st;
  LatchCounters counters;
  // A call entered in single-frame mode stays a single frame; every other call is a run that
  // Go may restart in place.
  LoopCall call(sim, counters, !s.StepOnce);
  while (s.Running && !sim.closed) {
    DrawFrame(sim, counters);
    s.FrameWait = true;
    // A single frame holds user input back until its tick, so that it is never interrupted
    // by a click and the loop never nests deeper than a run and one single frame.
    const bool holdUserInput = s.StepOnce;
    while (s.FrameWait && !sim.closed) sim.win.PumpEvents(holdUserInput);
    if (s.StepOnce) s.Running = false;
  }
}

void RunOneFrame(Simulator& sim, bool runningAfter) {
  SimState& s = sim.st;
  s.Running = true;
  s.StepOnce = true;
  Animate(sim);
  s.StepOnce = false;
  s.Running = runningAfter;
}

void BtGo_Click(Simulator& sim) {
  if (sim.closed) return;
  sim.win.SetVisible(Control::btexit, false);
  if (sim.runCounters != nullptr) {
    // Go during a run restarts the active run in place instead of nesting another one.
    *sim.runCounters = LatchCounters{};
    sim.st.Running = true;
    return;
  }
  sim.st.Running = true;
  Animate(sim);
}

void BtStop_Click(Simulator& sim) {
  if (sim.closed) return;
  sim.win.SetVisible(Control::btexit, true);
  sim.st.Running = false;
}

void BtStep_Click(Simulator& sim) {
  if (sim.closed) return;
  RunOneFrame(sim, false);
}

void BtStepb_Click(Simulator& sim) {
  if (sim.closed) return;
  sim.st.StepBack = true;
  RunOneFrame(sim, false);
  sim.st.StepBack = false;
}

void Tim_Timer(Simulator& sim) { sim.st.FrameWait = false; }

void btexit_Click(Simulator& sim) {
  if (sim.closed) return;
  sim.win.RequestClose();
}

void Form_Unload(Simulator& sim, bool& cancel) {
  if (sim.st.Running) {
    cancel = true;
    return;
  }
  cancel = false;
  sim.st.Running = false;
  sim.st.FrameWait = false;
  sim.closed = true;
}

}  // namespace quindara
