// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one main window and the toolkit's event loop.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>
#include <string>
#include <vector>

#include "port/message_table.h"
#include "port/translation.h"
#include "ui/command_line.h"
#include "ui/desktop_window.h"
#include "ui/language_setting.h"
#include "ui/lesson_tools.h"
#include "ui/platform.h"
#include "ui/toolkit_dialogs.h"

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
  // The command line is read before anything of the toolkit starts: --help, --version and a
  // usage error need no display. They speak the language of --lingua, or the one the menu
  // kept, or Italian.
  const std::vector<std::string> args(argv + 1, argv + argc);
  quindara::SetLanguage(quindara::SavedLanguage().value_or(quindara::Language::Italian));
  quindara::CommandLine line = quindara::ParseCommandLine(args);
  if (line.language) {
    quindara::SetLanguage(*line.language);
    line = quindara::ParseCommandLine(args);
  }
  switch (line.action) {
    case quindara::CommandLine::Action::Help:
      std::fputs(quindara::HelpText().c_str(), stdout);
      return 0;
    case quindara::CommandLine::Action::Version:
      std::printf("Quindara %s\n", QUINDARA_VERSION);
      return 0;
    case quindara::CommandLine::Action::UsageError:
      for (const std::string& error : line.errors)
        std::fprintf(stderr, "quindara: %s\n", error.c_str());
      std::fprintf(stderr, "%s\n", quindara::Tr(quindara::Message::UsageTry));
      return quindara::kUsageErrorStatus;
    case quindara::CommandLine::Action::Run:
      break;
  }
  quindara::StartUpGuard guard;
  quindara::KeepNoToolkitSettings();
  QApplication app(argc, argv);
  guard.Release();
  quindara::InstallToolkitTranslations(app);
  QApplication::setWindowIcon(ProgramIcon());
  quindara::DesktopWindow window;
  window.Tools().ApplyAfterStartUp(line.preset);
  window.show();
  return app.exec();
}
