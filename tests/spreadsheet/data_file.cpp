// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the data file of a short recorded run, as Ctrl+E saves it: Clear, then 700 frames of
// Go (two revolutions and more, the last with its energy), with the default setting, the last
// complete loop kept (Ctrl+K), so that its summary row follows the revolutions'.
//   data_file PATH
#include <cstdio>
#include <string>

#include "port/command_table.h"
#include "run/dispatch.h"
#include "run/lesson_commands.h"
#include "tests/core/fake_window.h"

int main(int argc, char** argv) {
  using namespace quindara;
  using namespace quindara::test;
  if (argc != 2) {
    std::fprintf(stderr, "usage: data_file PATH\n");
    return 2;
  }
  Rig rig;
  ControlClicked(rig.sim, Control::BtClear);
  for (int i = 0; i < 700; ++i) rig.win.script.push_back({Ev::Tick});
  rig.win.script.push_back({Ev::Stop});
  ControlClicked(rig.sim, Control::BtGo);
  RunCommand(rig.sim, Command::KeepLoop);
  const std::string csv = RunCommand(rig.sim, Command::SaveData).data;
  if (rig.sim.views.kept.empty()) {
    std::fprintf(stderr, "no loop was kept\n");
    return 1;
  }
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr || std::fwrite(csv.data(), 1, csv.size(), file) != csv.size() ||
      std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
