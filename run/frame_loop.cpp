// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/frame_loop.h"

#include <algorithm>
#include <string>

#include "render/engine_drawing.h"
#include "render/pv_diagram.h"
#include "run/indicators.h"
#include "run/phase_captions.h"
#include "sim/gas_model.h"
#include "sim/kinematics.h"
#include "sim/pv_trace.h"

namespace quindara {
namespace {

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

// Steps 1 and 2: the cleared window with the engine's fixed parts. They always give the same
// picture for the same key, so a surface that keeps a copy of it restores that instead.
void DrawEngineBackground(const SimState& s, Surface& frm) {
  const std::string key = FixedPartsKey(s);
  if (frm.RestoreSnapshot(key)) return;
  frm.Clear();
  DrawFixedParts(s, frm);
  frm.SaveSnapshot(key);
}

// Steps 3 and 4: the crank angles advance and wrap; a wrap ends the revolution.
void AdvanceCrankAngles(Simulator& sim) {
  if (!AdvanceCrank(sim.st)) return;
  const RevolutionEnergy energy = EndRevolution(sim.st);
  ShowRevolutionEnergy(sim.win, energy);
  RecordRevolution(sim.recorder, sim.framesDrawn, energy);
}

}  // namespace

// Step 6: rotary, the pin circles and the rod; linear, the rod solved unseen and the channel.
void DrawMechanism(SimState& s, Surface& frm) {
  if (s.Rotary) {
    DrawCrankPins(s, frm);
    if (SolveRodFromPin(s)) DrawRod(s, frm);
  } else {
    SolveRodFromPin(s);
    DrawLinearChannel(s, frm);
  }
}

// Step 8: rotary, the rod solved and drawn again over the slider; linear, the ribbed block.
void DrawLinkageOverSlider(SimState& s, Surface& frm) {
  if (s.Rotary) {
    if (SolveRodFromPin(s)) DrawRod(s, frm);
  } else {
    DrawLinearBlock(s, frm);
  }
}

// Steps 14 and 15: a single frame restarts the trace at the current point; then the segment,
// the markers, and the point kept for the next segment.
void PlotCurrentPoint(Simulator& sim) {
  SimState& s = sim.st;
  if (s.StepOnce) KeepTracePoint(s);
  DrawTraceSegment(s, sim.win.Pct());
  PlaceDiagramMarkers(s, sim.win);
  KeepTracePoint(s);
}

void DrawFrame(Simulator& sim, LatchCounters& counters) {
  SimState& s = sim.st;
  Window& w = sim.win;
  Surface& frm = w.Frm();
  ++sim.framesDrawn;
  DrawEngineBackground(s, frm);          // 1-2
  AdvanceCrankAngles(sim);               // 3-4
  ComputeCrankPins(s);                   // 5
  DrawMechanism(s, frm);                 // 6
  DrawSlider(s, frm);                    // 7
  DrawLinkageOverSlider(s, frm);         // 8
  RunDisplacerLatch(s, counters);        // 9
  DrawDisplacer(s, frm);                 // 10
  ShowPhase(s, w);                       // 11
  ShowGasFigures(w, UpdateGasModel(s));  // 12
  PlaceTorqueMarker(s, w);               // 13
  PlotCurrentPoint(sim);                 // 14-15
  RecordFrame(sim.recorder, sim.framesDrawn, s);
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
