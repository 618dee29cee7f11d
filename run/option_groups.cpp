// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/option_groups.h"

namespace quindara {
namespace {

// Keeps one selected option per group in sim.selected, indexed by the group's enum value, and has
// the window show each option as it is stored.
size_t Slot(OptionGroup group) { return static_cast<size_t>(group); }

}  // namespace

void ShowOptionSelected(Simulator& sim, Control option) {
  if (!IsOption(option)) return;
  sim.selected[Slot(GroupOf(option))] = option;
  sim.win.ShowSelected(option);
}

Control SelectedOption(const Simulator& sim, OptionGroup group) {
  return sim.selected[Slot(group)];
}

}  // namespace quindara
