// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/lesson_commands.h"

#include "port/message_table.h"
#include "run/axis_values_shown.h"
#include "run/data_export.h"
#include "run/instruments.h"
#include "run/presets.h"
#include "run/slow_motion.h"

namespace quindara {

// Runs one lesson command on the simulator, or reads out a diagram point. Both functions test
// sim.closed first, so after closing they change nothing and return an empty result, with done
// false for a command.
CommandResult RunCommand(Simulator& sim, Command command) {
  CommandResult result;
  if (sim.closed) return result;
  result.done = true;
  switch (command) {
    case Command::Instruments:
      ToggleInstruments(sim);
      break;
    case Command::SaveData:
      result.data = DataCsv(sim.recorder);
      break;
    case Command::CopyLink:
      result.data = PresetQuery(sim);
      break;
    case Command::AxisValues:
      ToggleAxisValues(sim);
      // Read after the toggle, so the status names the new state.
      result.status =
          Text(sim.axisValuesShown ? Message::AxisValuesShown : Message::AxisValuesHidden);
      break;
    case Command::SlowMotion:
      CycleSlowMotion(sim);
      result.status = SlowMotionStatus(sim);
      break;
    // A command with no case above still returns done true, with both texts empty.
    default:
      break;
  }
  return result;
}

std::string ReadoutAt(const Simulator& sim, double pctX, double pctY) {
  double volume = 0, pressure = 0;
  if (sim.closed || !DiagramPointAt(sim.st, pctX, pctY, volume, pressure)) return "";
  return PointReadout(volume, pressure);
}

}  // namespace quindara
