// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments: the window's own hidden controls (the numeric panel with its captions, the
// torque gauge with its labels, the step buttons and the report button), shown on request at
// their places with what they hold at that moment, and hidden again.
#pragma once

#include <string>

#include "port/control.h"
#include "run/simulator.h"

namespace quindara {

// The controls the instruments show and hide, in the order of the table of the window.
const Control* InstrumentControls();
size_t InstrumentControlCount();
bool IsInstrument(Control control);

// Shows or hides every instrument. Hiding them hides the report too, whose button goes with
// them (BtRel_Click toggles it; nothing else would hide it again).
void ShowInstruments(Simulator& sim, bool shown);
// Ctrl+D.
void ToggleInstruments(Simulator& sim);

// What each instrument shows, with its unit, one line each, for --help and the guide.
std::string InstrumentsHelp();

}  // namespace quindara
