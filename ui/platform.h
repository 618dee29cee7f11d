// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of the window toolkit that must be made before the application object exists.
#pragma once

namespace quindara {

// Called before the QApplication is created, by the program and by the benchmark.
void ConfigurePlatform();

// While it lives, the toolkit's messages are held back: where making the application object
// fails (no display to connect to, no platform plugin), the program says so in Italian, with
// how to run it, and ends with status 1 instead of Qt's message and an abort. Release() hands
// the messages held to Qt's own handler and ends the holding.
class StartUpGuard {
 public:
  StartUpGuard();
  ~StartUpGuard();
  StartUpGuard(const StartUpGuard&) = delete;
  StartUpGuard& operator=(const StartUpGuard&) = delete;
  void Release();
};

}  // namespace quindara
