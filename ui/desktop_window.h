// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the program shows it: the main window with the tools that extend it, which it
// does not know itself. The lesson's tools (Ctrl+D, Ctrl+E, Ctrl+S, the diagram's menu and
// readout, the preset after start-up), full screen (F11, Esc) and printing (Ctrl+P).
#pragma once

#include <memory>

#include "ui/main_window.h"

namespace quindara {

class LessonTools;

// No Q_OBJECT of its own: to Qt, and to assistive technologies, it is the main window.
class DesktopWindow : public MainWindow {
 public:
  explicit DesktopWindow(QWidget* parent = nullptr);
  ~DesktopWindow() override;

  // Instruments, saves, the diagram's menu and readout, presets.
  LessonTools& Tools() { return *tools_; }

 private:
  // Destroyed before the main window's own members, so that the tools' event filters never
  // see a window half destroyed.
  std::unique_ptr<LessonTools> tools_;
};

}  // namespace quindara
