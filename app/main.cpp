// The program: one main window and the toolkit's event loop.
#include <QApplication>

#include "ui/main_window.h"
#include "ui/platform.h"

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build: Qt's platform plugin keeps a D-Bus connection whose buffers the D-Bus
// library never frees; that is not a leak of this program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) {
  quindara::ConfigurePlatform();
  QApplication app(argc, argv);
  quindara::MainWindow window;
  window.show();
  return app.exec();
}
