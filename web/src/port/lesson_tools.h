// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson tools in the page: the preset of the address applied after start-up, and the
// page's requests for the instruments, the data file, the link and the pointer's readout, each
// answered with what the core computes.
#pragma once

#include "run/simulator.h"

namespace quindara {

// The page's language: the one the page chose (the address's lingua=, else the one kept in its
// storage, else Italian), before the window is made.
void ChooseLanguage();

bool IsLessonEvent(int event);
// The page's requests. The address's preset is one of them: its messages shown, then its steps
// applied as the user's clicks (with avvia=1 the handling returns when that run ends, as a click
// on Go does); the page asks for it once.
void HandleLessonEvent(Simulator& sim, int event);

}  // namespace quindara
