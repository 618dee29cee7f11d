// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one main window and the toolkit's event loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <cstdio>

#include "ui/main_window.h"
#include "ui/platform.h"

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build: Qt's platform plugin keeps a D-Bus connection whose buffers the D-Bus
// library never frees; that is not a leak of this program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace {

// The name and version that --version prints are those of the window's class (WM_CLASS on X11,
// which the desktop entry's StartupWMClass names); the desktop file name ties the window to its
// menu entry and icon elsewhere (Wayland's app id).
void SetIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("Quindara"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUINDARA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUINDARA_APP_ID));
}

// --help and --version, answered without a display: they print and end the program, as does an
// option the program does not take. The window takes no argument either. Returns false when the
// program must end with status 1.
bool AnswerCommandLine(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Teaching simulator of a small hot-air (Stirling) engine with a rubber membrane.\n"
      "Opens one window, with Italian texts; reads and writes no file."));
  // Qt's own help option would also offer --help-all, the toolkit's options, which the program
  // does not take.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays this help."));
  parser.addOption(help);
  parser.addVersionOption();
  parser.process(core);
  if (parser.isSet(help)) parser.showHelp(0);
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "%s: no argument is taken: %s\n",
                 qPrintable(QCoreApplication::applicationName()),
                 qPrintable(parser.positionalArguments().join(QLatin1Char(' '))));
    return false;
  }
  return true;
}

// The program's icon, in every size the build rendered from its SVG.
QIcon ProgramIcon() {
  QIcon icon;
  for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
    icon.addFile(file.filePath());
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  quindara::ConfigurePlatform();
  SetIdentity();
  if (argc > 1 && !AnswerCommandLine(argc, argv)) return 1;
  QApplication app(argc, argv);
  QApplication::setWindowIcon(ProgramIcon());
  quindara::MainWindow window;
  window.show();
  return app.exec();
}
