// SPDX-License-Identifier: GPL-3.0-or-later
// What "Step>" carries on and what "<Step" goes back along: the latch counters of the next step,
// and the frames a run or the steps drew, each kept as the state and the indicators it left, so
// that a step back shows that frame again exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>

#include "run/data_recorder.h"
#include "sim/gas_model.h"
#include "sim/sim_state.h"

namespace quindara {

// Two revolutions can be walked back; each kept frame is about half a kilobyte.
inline constexpr size_t kKeptFrames = 600;

// Where the recording stood after a frame, and the oldest rows the next frame's bound may drop.
struct RecordingMark {
  size_t frames = 0;
  size_t revolutions = 0;
  int64_t droppedFrames = 0;
  int64_t droppedRevolutions = 0;
  int phase = -1;
  FrameRecord firstFrame{};
  RevolutionRecord firstRevolution{};
};

// What the window shows beyond the state record, as the frames leave it.
struct FrameShown {
  GasFigures figures{};                       // the indicators of the frame
  RevolutionEnergy lastRevolution{false, 0};  // what the last end of revolution showed in LabE
  // The angle of the last frame whose phase the captions name; NaN while none has.
  double phaseAngle = std::numeric_limits<double>::quiet_NaN();
};

// A frame as it was left: the state, the counters the next frame of its run starts from, what
// it showed and where the recording stood.
struct KeptFrame {
  SimState state;
  LatchCounters counters;
  FrameShown shown;
  RecordingMark recording;
};

struct StepHistory {
  // The counters the next "Step>" starts from: those of the frames before it when they were
  // steps, those of the run a step is pressed in, and fresh ones after any other frame, as a
  // run started there would have.
  LatchCounters next;
  // What the last frame drawn showed.
  FrameShown shown;
  // The frames a step back can return to, the newest last, and the state the last frame of a
  // run or a step left; a step back goes back only while the state is still that one.
  std::deque<KeptFrame> kept;
  SimState after;
};

// Before a run's or a step's frame: keeps the frame before it.
void KeepFrame(StepHistory& h, const SimState& s, const LatchCounters& counters,
               const DataRecorder& r);
// After it: the state to go back from.
void FrameKept(StepHistory& h, const SimState& s);
// Any other frame (start-up, a diagram clear): nothing before it is on the same cycle.
void ForgetFrames(StepHistory& h);
// Whether a step back has a frame to return to: one is kept and nothing has changed the state
// since the last frame.
bool CanGoBack(const StepHistory& h, const SimState& s);
// Returns the state, the counters, what was shown and the recording to the newest kept frame,
// and drops it. The run flags and the linkage stay as they are now.
void GoBack(StepHistory& h, SimState& s, DataRecorder& r);

}  // namespace quindara
