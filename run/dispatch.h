// SPDX-License-Identifier: GPL-3.0-or-later
// How a front end hands the window's events to the handlers: every front end calls these, so
// that which handler a click runs, the rule of the option groups, start-up before the first
// user event and the close through Form_Unload are the same in each.
#pragma once

#include "port/control.h"
#include "run/simulator.h"

namespace quindara {

// Every activation of the main window: start-up runs on the first one only.
void WindowActivated(Simulator& sim);
// A user's click on a command button or an option. A click on the option already selected
// changes nothing: its setting is in effect, and applying it again would only clear the diagram.
void ControlClicked(Simulator& sim, Control control);
// The 10 ms timer.
void TimerTicked(Simulator& sim);
// A request to close the window, from the exit button or the system: whether it may close.
bool CloseRequested(Simulator& sim);

}  // namespace quindara
