// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/data_recorder.h"

#include <limits>

#include "run/phase_captions.h"

namespace quindara {
void RestartRecording(DataRecorder& r) {
  r.frames.clear();
  r.revolutions.clear();
  r.droppedFrames = 0;
  r.droppedRevolutions = 0;
}

void RecordFrame(DataRecorder& r, int64_t frame, const SimState& s) {
  const int phase = PhaseAt(s.CrankAngle);
  if (phase >= 0) r.phase = phase;
  const double pressure =
      s.AtmY != 0 ? kAtmosphereNcm2 * s.PressY / s.AtmY : std::numeric_limits<double>::quiet_NaN();
  r.frames.push_back(
      {frame, s.CrankAngle, DiagramX(s.VolTotal) / kDiagramTwipsPerLitre, pressure, r.phase});
  // The revolutions keep a bound of their own: every one since Clear stays, however many of
  // its frames have gone.
  if (r.frames.size() > kMaxRecordedFrames) {
    r.frames.pop_front();
    ++r.droppedFrames;
  }
}

void RecordRevolution(DataRecorder& r, int64_t frame, const RevolutionEnergy& e) {
  if (!e.known) return;
  r.revolutions.push_back({frame, e.joules, e.area});
  if (r.revolutions.size() > kMaxRecordedRevolutions) {
    r.revolutions.pop_front();
    ++r.droppedRevolutions;
  }
}

}  // namespace quindara
