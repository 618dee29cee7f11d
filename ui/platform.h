// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of the window toolkit that must be made before the application object exists.
#pragma once

namespace quindara {

// Called before the QApplication is created, by the program and by the benchmark.
void ConfigurePlatform();

}  // namespace quindara
