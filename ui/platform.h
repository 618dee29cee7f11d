// Settings of the window toolkit that must be made before the application object exists.
#pragma once

namespace quindara {

// Called first thing in main(), before QApplication is created.
void ConfigurePlatform();

}  // namespace quindara
