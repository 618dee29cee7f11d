// SPDX-License-Identifier: GPL-3.0-or-later
// The core's part of the lesson commands (port/command_table.h), which both front ends call
// the same way: nothing once the window has closed; the instruments, the values on the axes and
// the slow motion switched; the data
// file's bytes and the link's query made from the state; the readout of a point of the diagram.
// Asking for a file name, writing it, making a picture and copying a link stay the front end's.
#pragma once

#include <string>

#include "port/command_table.h"
#include "run/simulator.h"

namespace quindara {

struct CommandResult {
  bool done = false;   // false: nothing to do, the window has closed
  std::string data;    // the data file (SaveData), the link's query without '?' (CopyLink)
  std::string status;  // what the command changed, said to the user (AxisValues, SlowMotion)
};

CommandResult RunCommand(Simulator& sim, Command command);

// "V 11,4 dm³ · p 12,3 N/cm²" for a point of the diagram box in its twips; empty where there is
// no pressure scale or the window has closed.
std::string ReadoutAt(const Simulator& sim, double pctX, double pctY);

}  // namespace quindara
