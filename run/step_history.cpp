// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/step_history.h"

namespace quindara {
namespace {

RecordingMark MarkOf(const DataRecorder& r) {
  RecordingMark m;
  m.frames = r.frames.size();
  m.revolutions = r.revolutions.size();
  m.droppedFrames = r.droppedFrames;
  m.droppedRevolutions = r.droppedRevolutions;
  m.phase = r.phase;
  if (!r.frames.empty()) m.firstFrame = r.frames.front();
  if (!r.revolutions.empty()) m.firstRevolution = r.revolutions.front();
  return m;
}

// Takes off the rows the frames since the mark added and puts back the oldest ones their bound
// dropped: a frame adds at most one row of each kind and so drops at most one.
template <typename Rows, typename Row>
void Rewind(Rows& rows, int64_t& dropped, size_t size, int64_t droppedThen, const Row& first) {
  while (rows.size() > size) rows.pop_back();
  if (dropped > droppedThen) {
    if (rows.size() == size && !rows.empty()) rows.pop_back();
    rows.push_front(first);
  }
  dropped = droppedThen;
}

// The fields a frame writes, and the settings it reads: equal, the state is the one the last
// frame left. The linkage is left out: a click on it changes the next frame, not this one.
bool SameFrameState(const SimState& a, const SimState& b) {
  return a.CrankAngle == b.CrankAngle && a.Crank2Angle == b.Crank2Angle &&
         a.CycleCount == b.CycleCount && a.PinX == b.PinX && a.PinY == b.PinY &&
         a.Pin2X == b.Pin2X && a.Pin2Y == b.Pin2Y && a.SlideX == b.SlideX && a.SlideY == b.SlideY &&
         a.SlideRel == b.SlideRel && a.DispX == b.DispX && a.DispUsed == b.DispUsed &&
         a.VolHot == b.VolHot && a.VolCold == b.VolCold && a.VolMid == b.VolMid &&
         a.VolTotal == b.VolTotal && a.PressY == b.PressY && a.PressRatio == b.PressRatio &&
         a.EnergyTurn == b.EnergyTurn && a.Torque == b.Torque && a.TraceX == b.TraceX &&
         a.TraceY == b.TraceY && a.HasPrevFrame == b.HasPrevFrame &&
         a.PrevVolTotal == b.PrevVolTotal && a.PrevGauge == b.PrevGauge &&
         a.MembraneVol == b.MembraneVol && a.MembraneArea == b.MembraneArea && a.THot == b.THot &&
         a.TMean == b.TMean && a.TempIndex == b.TempIndex && a.AtmY == b.AtmY &&
         a.PressScale == b.PressScale && a.StepDivisor == b.StepDivisor;
}

}  // namespace

void KeepFrame(StepHistory& h, const SimState& s, const LatchCounters& counters,
               const DataRecorder& r) {
  // A frame that does not start from the state the last one left (a test, a tool that set a
  // field) starts a new history.
  if (!h.kept.empty() && !SameFrameState(h.after, s)) h.kept.clear();
  h.kept.push_back({s, counters, h.shown, MarkOf(r)});
  if (h.kept.size() > kKeptFrames) h.kept.pop_front();
}

void FrameKept(StepHistory& h, const SimState& s) { h.after = s; }

void ForgetFrames(StepHistory& h) {
  h.kept.clear();
  h.next = LatchCounters{};
}

bool CanGoBack(const StepHistory& h, const SimState& s) {
  return !h.kept.empty() && SameFrameState(h.after, s);
}

void GoBack(StepHistory& h, SimState& s, DataRecorder& r) {
  const KeptFrame& k = h.kept.back();
  const SimState now = s;
  s = k.state;
  s.Running = now.Running;
  s.StepOnce = now.StepOnce;
  s.FrameWait = now.FrameWait;
  s.StepBack = now.StepBack;
  s.Rotary = now.Rotary;
  h.next = k.counters;
  h.shown = k.shown;
  const RecordingMark& m = k.recording;
  Rewind(r.frames, r.droppedFrames, m.frames, m.droppedFrames, m.firstFrame);
  Rewind(r.revolutions, r.droppedRevolutions, m.revolutions, m.droppedRevolutions,
         m.firstRevolution);
  r.phase = m.phase;
  h.after = s;
  h.kept.pop_back();
}

}  // namespace quindara
