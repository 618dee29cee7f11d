// SPDX-License-Identifier: GPL-3.0-or-later
// The option each group shows selected: kept in Simulator::selected, shown by the window. Both
// start-up, which selects options in code, and the dispatching of a user's click set it.
#pragma once

#include "port/control.h"
#include "run/simulator.h"

namespace quindara {

// Shows an option selected, as selecting it in code does before its handler runs.
void ShowOptionSelected(Simulator& sim, Control option);
// The option its group shows selected; Control::kCount while none is.
Control SelectedOption(const Simulator& sim, OptionGroup group);

}  // namespace quindara
