// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson tools in the page: the preset of the address applied after start-up, and the
// page's requests for the instruments, the data file, the link and the pointer's readout, each
// answered with what the core computes.
#pragma once

#include "run/simulator.h"

namespace quindara {

// The language the page shows, set for the core before the window is built: its captions and
// messages, and the numbers' form.
void ChoosePageLanguage();

bool IsLessonEvent(int event);
// The page's requests. The address's preset is one of them: its messages shown, then its steps
// applied as the user's clicks (with avvia=1 the handling returns when that run ends, as a click
// on Go does); the page asks for it once.
void HandleLessonEvent(Simulator& sim, int event);

}  // namespace quindara
