// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "port/control_table.h"
#include "port/translation.h"
#include "render/engine_drawing.h"
#include "render/pv_diagram.h"
#include "run/indicators.h"
#include "run/phase_captions.h"
#include "run/slow_motion.h"
#include "run/step_history.h"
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
  sim.steps.shown.lastRevolution = energy;
  RecordRevolution(sim.recorder, sim.framesDrawn, energy);
}

// Steps 11 and 12, and what they showed kept for a step back to show again.
void ShowFramePhase(Simulator& sim) {
  ShowPhase(sim.st, sim.win);
  if (PhaseAt(sim.st.CrankAngle) >= 0) sim.steps.shown.phaseAngle = sim.st.CrankAngle;
}

void ShowFrameFigures(Simulator& sim, const GasFigures& figures) {
  ShowGasFigures(sim.win, figures);
  sim.steps.shown.figures = figures;
}

// The captions as a kept frame left them: those of the last phase named up to it, as in a gap
// between phases they keep what they show, or the window's own before any was named.
void ShowKeptPhase(Simulator& sim) {
  const double angle = sim.steps.shown.phaseAngle;
  if (std::isnan(angle)) {
    sim.win.SetCaption(Control::LabM0, CaptionOf(Control::LabM0));
    sim.win.SetVisible(Control::LabM2, RowOf(Control::LabM2).visible);
    return;
  }
  SimState named = sim.st;
  named.CrankAngle = angle;
  ShowPhase(named, sim.win);
}

// The frame a step back returned to, shown again from its state: the engine, the captions,
// the indicators and the markers. The crank does not move, and the diagram keeps its trace.
void DrawKeptFrame(Simulator& sim) {
  SimState& s = sim.st;
  Window& w = sim.win;
  Surface& frm = w.Frm();
  ++sim.framesDrawn;
  DrawEngineBackground(s, frm);
  DrawMechanism(s, frm);
  DrawSlider(s, frm);
  DrawLinkageOverSlider(s, frm);
  DrawDisplacer(s, frm);
  ShowKeptPhase(sim);
  ShowGasFigures(w, sim.steps.shown.figures);
  PlaceTorqueMarker(sim);
  PlaceDiagramMarkers(s, w);
}

// One frame of the loop. A run's frames and the steps' are kept for "<Step" to go back along;
// any other single frame starts the trace, the latch and the history afresh.
void DrawLoopFrame(Simulator& sim, Simulator::SingleFrame kind, LatchCounters& counters) {
  SimState& s = sim.st;
  StepHistory& h = sim.steps;
  if (!s.StepOnce) {
    KeepFrame(h, s, counters, sim.recorder);
    DrawFrame(sim, counters);
    FrameKept(h, s);
    // A step once the run has stopped starts the latch afresh, as Go pressed then would.
    h.next = LatchCounters{};
    return;
  }
  switch (kind) {
    case Simulator::SingleFrame::kNext:
      KeepFrame(h, s, h.next, sim.recorder);
      DrawFrame(sim, h.next);
      FrameKept(h, s);
      return;
    case Simulator::SingleFrame::kKept:
      DrawKeptFrame(sim);
      return;
    case Simulator::SingleFrame::kRestart:
      ForgetFrames(h);
      DrawFrame(sim, counters);
      return;
  }
}

// Exactly one frame of the given kind, then Running as the caller asks.
void RunSingleFrame(Simulator& sim, Simulator::SingleFrame kind, bool runningAfter) {
  SimState& s = sim.st;
  const Simulator::SingleFrame outer = sim.singleFrame;
  sim.singleFrame = kind;
  s.Running = true;
  s.StepOnce = true;
  Animate(sim);
  s.StepOnce = false;
  s.Running = runningAfter;
  sim.singleFrame = outer;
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

// Steps 14 and 15: a single frame restarts the trace at the current point, but for a step's,
// which carries the trace on as a run does; then the segment, the markers, and the point kept
// for the next segment.
void PlotCurrentPoint(Simulator& sim) {
  SimState& s = sim.st;
  if (s.StepOnce && sim.singleFrame == Simulator::SingleFrame::kRestart) KeepTracePoint(s);
  DrawTraceSegment(s, sim.win.Pct());
  PlaceDiagramMarkers(s, sim.win);
  KeepTracePoint(s);
}

void DrawFrame(Simulator& sim, LatchCounters& counters) {
  SimState& s = sim.st;
  Window& w = sim.win;
  Surface& frm = w.Frm();
  ++sim.framesDrawn;
  DrawEngineBackground(s, frm);              // 1-2
  AdvanceCrankAngles(sim);                   // 3-4
  ComputeCrankPins(s);                       // 5
  DrawMechanism(s, frm);                     // 6
  DrawSlider(s, frm);                        // 7
  DrawLinkageOverSlider(s, frm);             // 8
  RunDisplacerLatch(s, counters);            // 9
  DrawDisplacer(s, frm);                     // 10
  ShowFramePhase(sim);                       // 11
  ShowFrameFigures(sim, UpdateGasModel(s));  // 12
  PlaceTorqueMarker(sim);                    // 13
  PlotCurrentPoint(sim);                     // 14-15
  RecordFrame(sim.recorder, sim.framesDrawn, s);
}

void Animate(Simulator& sim) {
  SimState& s = sim.st;
  LatchCounters counters;
  // A call entered in single-frame mode stays a single frame; every other call is a run that
  // Go may restart in place.
  LoopCall call(sim, counters, !s.StepOnce);
  const Simulator::SingleFrame kind = sim.singleFrame;
  while (s.Running && !sim.closed) {
    DrawLoopFrame(sim, kind, counters);
    s.FrameWait = true;
    // A single frame holds user input back until its tick, so that it is never interrupted
    // by a click and the loop never nests deeper than a run and one single frame.
    const bool holdUserInput = s.StepOnce;
    while (s.FrameWait && !sim.closed) sim.win.PumpEvents(holdUserInput);
    if (s.StepOnce) s.Running = false;
  }
}

void RunOneFrame(Simulator& sim, bool runningAfter) {
  RunSingleFrame(sim, Simulator::SingleFrame::kRestart, runningAfter);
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

// The frame a run would draw next: pressed during a run, that run's, which then stops; from a
// stopped window, that of a run started there. The steps that follow carry it on.
void BtStep_Click(Simulator& sim) {
  if (sim.closed) return;
  if (sim.runCounters != nullptr) sim.steps.next = *sim.runCounters;
  RunSingleFrame(sim, Simulator::SingleFrame::kNext, false);
}

// One frame back along the frames the run and the steps drew; with none kept to go back to,
// the crank one step back with the latch and the trace afresh.
void BtStepb_Click(Simulator& sim) {
  if (sim.closed) return;
  SimState& s = sim.st;
  if (CanGoBack(sim.steps, s)) {
    const int32_t cycles = s.CycleCount;
    GoBack(sim.steps, s, sim.recorder);
    // The revolution that frame ended is undone: LabE shows what it showed before it, which
    // a reset of the count had made "calcolo...".
    if (s.CycleCount != cycles)
      ShowRevolutionEnergy(
          sim.win, s.CycleCount == 0 ? RevolutionEnergy{false, 0} : sim.steps.shown.lastRevolution);
    RunSingleFrame(sim, Simulator::SingleFrame::kKept, false);
    return;
  }
  s.StepBack = true;
  RunOneFrame(sim, false);
  s.StepBack = false;
}

// At the normal rate every tick ends the wait; in slow motion every second or fourth.
void Tim_Timer(Simulator& sim) {
  if (TickEndsWait(sim)) sim.st.FrameWait = false;
}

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
