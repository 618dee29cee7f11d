// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the diagram's views (run/diagram_views.h): the kept loops, whether the ideal cycle
// is shown, the loops the trace draws as the views follow them, and what the diagram holds under
// them. A member of the simulator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "port/control.h"
#include "render/diagram_views.h"

namespace quindara {

struct KeptLoop {
  std::vector<TraceSegment> segments;
  // The options selected ("200°", "1 litro"), their captions shown in the language of the moment;
  // Control::kCount while none was.
  Control temperature = Control::kCount;
  Control membrane = Control::kCount;
  int64_t joules = 0;  // as LabE showed it
  double area = 0;     // J, the sum it rounds
  Rgb colour;
  int64_t revolution = 0;  // which revolution it was, counted since the window opened
};

// What the diagram's picture holds under the views, to draw it again as it was: the diagram
// after Clear (the atmospheric line over the scales), after the arrows (the scales drawn again
// over it), after a setting (and the grey reference lines).
enum class DiagramPicture { kCleared, kRedrawn, kWithReferenceLines };

struct DiagramViews {
  std::vector<KeptLoop> kept;
  bool idealShown = false;
  // The revolution in progress since its start (whole: it began at a wrap, not at a restart of
  // the trace), and the last complete one whose energy LabE showed.
  std::vector<TraceSegment> inProgress;
  bool inProgressWhole = false;
  KeptLoop last;
  bool lastKnown = false;
  int64_t revolutions = 0;
  // The live trace since the last Clear, newest last, to draw it again over the views when they
  // change; at most kMaxRedrawnSegments (ten revolutions), the oldest dropped.
  std::deque<TraceSegment> live;
  DiagramPicture picture = DiagramPicture::kCleared;
  // What screen readers were last told of the views.
  std::string described;
};

inline constexpr size_t kMaxRedrawnSegments = 3000;

}  // namespace quindara
