// SPDX-License-Identifier: GPL-3.0-or-later
// What the data saved as a file holds: every frame drawn since the last Clear, as the diagram
// plots it, and every revolution completed since then with the energy LabE shows for it and the
// loop's area that it rounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "sim/gas_model.h"
#include "sim/sim_state.h"

namespace quindara {

struct FrameRecord {
  int64_t frame;      // the frame's number since the window opened
  double crankAngle;  // rad
  double volume;      // dm³: the abscissa / 500
  double pressure;    // N/cm² absolute: 10 ordinates / AtmY; NaN while AtmY is 0
  int phase;          // the phase LabM(0) names (PhaseAt), -1 before the first
};

struct RevolutionRecord {
  int64_t frame;   // the frame that ended it
  int64_t joules;  // as LabE shows it
  double area;     // J: the sum LabE rounds
};

// Memory stays bounded in a run of any length: beyond these counts the oldest rows go, each
// kind on its own (about 17 minutes of frames at 100 a second, 4.3 MB; 28 hours of revolutions).
inline constexpr size_t kMaxRecordedFrames = 100000;
inline constexpr size_t kMaxRecordedRevolutions = 10000;

struct DataRecorder {
  std::deque<FrameRecord> frames;
  std::deque<RevolutionRecord> revolutions;
  // Rows of this recording dropped for the bound, oldest first.
  int64_t droppedFrames = 0;
  int64_t droppedRevolutions = 0;
  // The phase LabM(0) shows, which a frame in a gap between phases keeps; not reset by Clear.
  int phase = -1;
};

// Clear: the recording starts again with the next frame.
void RestartRecording(DataRecorder& r);
// A frame drawn: its row, after its point has been plotted.
void RecordFrame(DataRecorder& r, int64_t frame, const SimState& s);
// A revolution ended in this frame; one whose energy LabE does not show yet ("calcolo...")
// leaves no row.
void RecordRevolution(DataRecorder& r, int64_t frame, const RevolutionEnergy& e);

}  // namespace quindara
