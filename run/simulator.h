// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator as a front end owns it: the state record, the window it draws on, and the
// bookkeeping of the frame loop's active calls and of the window's options.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "port/window.h"
#include "render/axis_values.h"
#include "run/data_recorder.h"
#include "run/step_history.h"
#include "sim/sim_state.h"

namespace quindara {

struct Simulator {
  explicit Simulator(Window& window) : win(window) {}

  SimState st;
  Window& win;

  // Calls of the frame loop now active, and the most ever active at once.
  int loopDepth = 0;
  int maxLoopDepth = 0;
  // Frames drawn since the window was created.
  int64_t framesDrawn = 0;
  // The latch counters of the active continuous run, or null while none is active.
  LatchCounters* runCounters = nullptr;
  // What a single frame draws: a new point where the trace restarts (start-up, a diagram
  // clear, a step back with no frame to go back to), the frame a run would draw next
  // ("Step>"), or the kept frame a step back returned to ("<Step").
  enum class SingleFrame { kRestart, kNext, kKept };
  SingleFrame singleFrame = SingleFrame::kRestart;
  // The counters the steps carry on and the frames they can go back along.
  StepHistory steps;
  // Start-up has begun (it runs on the first activation only), and has run to its end.
  bool started = false;
  bool startUpDone = false;
  // A close request was accepted: no loop draws again and no handler acts any more, and the
  // front end touches neither a control nor a surface.
  bool closed = false;
  // The report box is shown.
  bool reportShown = false;
  // The instruments (the numeric panel, the gauge, the step and report buttons) are shown.
  bool instrumentsShown = false;
  // The values written on the diagram's axes (Ctrl+Shift+V), as they were drawn; none while
  // they are not shown.
  bool axisValuesShown = false;
  std::vector<AxisValue> axisValuesDrawn;
  // Slow motion (Ctrl+L): the frame loop's wait takes slowMotion ticks of the timer, 1 at the
  // normal rate; the ticks of the wait so far.
  int slowMotion = 1;
  int slowTicks = 0;
  // The frames and revolutions since the last Clear, for the data saved as a file.
  DataRecorder recorder;
  // The option each group shows as selected; Control::kCount while none is.
  std::array<Control, kOptionGroupCount> selected{Control::kCount, Control::kCount,
                                                  Control::kCount};
};

}  // namespace quindara
