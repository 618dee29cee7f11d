// The simulator as the window owns it: the state record, the window it draws on, and the
// bookkeeping of the frame loop's active calls.
#pragma once

#include "sim/sim_state.h"
#include "sim/window_port.h"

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
  // Start-up has run (it runs on the first activation only).
  bool started = false;
  // A close request was accepted: no loop draws again and no handler acts any more.
  bool closed = false;
  // The report box is shown.
  bool reportShown = false;
};

}  // namespace quindara
