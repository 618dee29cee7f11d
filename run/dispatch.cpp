// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/dispatch.h"

#include "run/diagram_handlers.h"
#include "run/frame_loop.h"
#include "run/option_groups.h"
#include "run/settings_handlers.h"
#include "run/startup.h"

namespace quindara {
namespace {

// A user event that reaches the window before its first activation has been handled (it can
// share a batch of events with the activation, or come before a front end's fallback) finds
// the simulation started, as every user event does.
void StartUpBeforeUserEvents(Simulator& sim) {
  if (!sim.started) WindowActivated(sim);
}

void OptionClicked(Simulator& sim, Control option) {
  const OptionGroup group = GroupOf(option);
  if (SelectedOption(sim, group) == option) return;
  // Start-up may have just shown another option of the group selected.
  ShowOptionSelected(sim, option);
  switch (group) {
    case OptionGroup::Linkage:
      if (option == Control::OptL) OptL_Click(sim);
      if (option == Control::OptR) OptR_Click(sim);
      break;
    case OptionGroup::Temperature:
      OpT_Click(sim, OptionIndex(option));
      break;
    case OptionGroup::Membrane:
      OpV_Click(sim, OptionIndex(option));
      break;
  }
}

}  // namespace

void WindowActivated(Simulator& sim) {
  if (sim.started || sim.closed) return;
  sim.started = true;
  Form_Activate(sim);
  sim.startUpDone = true;
}

void ControlClicked(Simulator& sim, Control control) {
  if (sim.closed) return;
  StartUpBeforeUserEvents(sim);
  if (IsOption(control)) {
    OptionClicked(sim, control);
    return;
  }
  switch (control) {
    case Control::BtGo:
      BtGo_Click(sim);
      break;
    case Control::BtStop:
      BtStop_Click(sim);
      break;
    case Control::BtStep:
      BtStep_Click(sim);
      break;
    case Control::BtStepb:
      BtStepb_Click(sim);
      break;
    case Control::btexit:
      btexit_Click(sim);
      break;
    case Control::BtClear:
      BtClear_Click(sim);
      break;
    case Control::BtPp:
      BtPp_Click(sim);
      break;
    case Control::BtPm:
      BtPm_Click(sim);
      break;
    case Control::BtRel:
      BtRel_Click(sim);
      break;
    default:
      break;
  }
}

void TimerTicked(Simulator& sim) { Tim_Timer(sim); }

bool CloseRequested(Simulator& sim) {
  if (sim.closed) return true;
  bool cancel = false;
  Form_Unload(sim, cancel);
  return !cancel;
}

}  // namespace quindara
