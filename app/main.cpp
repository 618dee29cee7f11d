// The program: one main window and the toolkit's event loop.
#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quindara::MainWindow window;
  window.show();
  return app.exec();
}
