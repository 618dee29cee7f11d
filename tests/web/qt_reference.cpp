// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's picture and state that the browser build is compared with: offscreen,
// after start-up, after exactly 300 frames of Go (a revolution), and then with the values on
// the diagram's axes. Writes startup.png, go300.png, values.png and state.json (of go300) into
// the folder it is given, in Italian, and the same in German into its subfolder de.
//   web_reference DIR
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <string>

#include "port/translation.h"
#include "run/dispatch.h"
#include "run/lesson_commands.h"
#include "ui/main_window.h"

namespace {

constexpr int kFramesOfGo = 300;

bool Save(quindara::MainWindow& window, const QString& path) {
  QCoreApplication::processEvents();
  return window.grab().toImage().save(path);
}

std::string Exact(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string StateJson(quindara::MainWindow& window) {
  using quindara::Control;
  const quindara::SimState& s = window.Sim().st;
  auto caption = [&](Control c) {
    return "\"" + window.Widget(c)->property("text").toString().toStdString() + "\"";
  };
  auto shown = [&](Control c) {
    return std::string(window.Widget(c)->isVisible() ? "true" : "false");
  };
  return "{\"framesDrawn\": " + std::to_string(window.Sim().framesDrawn) +
         ", \"CrankAngle\": " + Exact(s.CrankAngle) +
         ", \"CycleCount\": " + std::to_string(s.CycleCount) +
         ", \"DispX\": " + std::to_string(s.DispX) + ", \"SlideX\": " + Exact(s.SlideX) +
         ", \"AtmY\": " + Exact(s.AtmY) +
         ", \"Running\": " + std::string(s.Running ? "true" : "false") +
         ", \"LabM0\": " + caption(Control::LabM0) + ", \"Lb1\": " + caption(Control::Lb1) +
         ", \"LabM2Visible\": " + shown(Control::LabM2) +
         ", \"btexitVisible\": " + shown(Control::btexit) + "}\n";
}

// The references of one language, into dir; false where one could not be made.
bool WriteReference(const QDir& dir) {
  quindara::MainWindow window;
  window.show();
  // Active, as a window on a desktop is: the focused button shows its focus.
  QApplication::setActiveWindow(&window);
  while (!window.StartUpDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (!Save(window, dir.filePath("startup.png"))) return false;
  const int64_t target = window.Sim().framesDrawn + kFramesOfGo;

  // Stop is clicked in the wait of the 300th frame: a zero timer runs on every pass of the
  // frame loop's pump, before the tick that would end the wait.
  QTimer stopper;
  stopper.setInterval(0);
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    if (window.Sim().framesDrawn < target) return;
    stopper.stop();
    quindara::ControlClicked(window.Sim(), quindara::Control::BtStop);
  });
  stopper.start();
  quindara::ControlClicked(window.Sim(), quindara::Control::BtGo);
  if (window.Sim().framesDrawn != target) {
    std::fprintf(stderr, "drew %lld frames instead of %lld\n",
                 static_cast<long long>(window.Sim().framesDrawn), static_cast<long long>(target));
    return false;
  }
  if (!Save(window, dir.filePath("go300.png"))) return false;
  QFile state(dir.filePath("state.json"));
  if (!state.open(QIODevice::WriteOnly)) return false;
  if (state.write(StateJson(window).c_str()) <= 0) return false;
  quindara::RunCommand(window.Sim(), quindara::Command::AxisValues);
  return Save(window, dir.filePath("values.png"));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_reference DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!WriteReference(dir)) return 1;
  // The window built anew in another language, with its own decimal point.
  quindara::SetLanguage(quindara::Language::German);
  const QString german = QString::fromUtf8(quindara::RowOf(quindara::Language::German).code);
  if (!dir.mkpath(german) || !WriteReference(QDir(dir.filePath(german)))) return 1;
  return 0;
}
