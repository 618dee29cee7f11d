// SPDX-License-Identifier: GPL-3.0-or-later
// The phase of the cycle, chosen from the crank angle: its name in LabM(0) and, below it, the
// explanation. LabM(2) covers LabM(1) while shown, so showing it says "the temperature
// changes" and hiding it reveals "the volume changes".
#include "run/phase_captions.h"

#include <iterator>

#include "port/message_table.h"
#include "port/translation.h"

namespace quindara {
namespace {

struct Phase {
  double from;  // radians, bound included
  double to;    // radians, bound included
  Message caption;
  bool temperatureChanges;  // LabM(2) shown
};

// Four closed intervals with gaps of 0.01 rad between them; an angle in a gap, below 0 or
// above the full turn leaves the captions as they are.
constexpr Phase kPhases[] = {
    {0, 2.198, Message::PhaseCompression, false},
    {2.208, kPi, Message::PhaseHeating, true},
    {3.1515, 5.338, Message::PhaseExpansion, false},
    {5.348, 2 * kPi, Message::PhaseCooling, true},
};

}  // namespace

int PhaseAt(double angle) {
  for (int i = 0; i < static_cast<int>(std::size(kPhases)); ++i)
    if (kPhases[i].from <= angle && angle <= kPhases[i].to) return i;
  return -1;
}

const char* PhaseCaption(int phase) { return Tr(kPhases[phase].caption); }

void ShowPhase(const SimState& s, Window& w) {
  const int phase = PhaseAt(s.CrankAngle);
  if (phase < 0) return;
  w.SetCaption(Control::LabM0, Tr(kPhases[phase].caption));
  w.SetVisible(Control::LabM2, kPhases[phase].temperatureChanges);
}

}  // namespace quindara
