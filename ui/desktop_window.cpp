// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_window.h"

#include "ui/full_screen.h"
#include "ui/lesson_tools.h"
#include "ui/print.h"

namespace quindara {

DesktopWindow::DesktopWindow(QWidget* parent)
    : MainWindow(parent), tools_(std::make_unique<LessonTools>(*this)) {
  // Owned by the window, as its child.
  new FullScreen(*this);
  InstallPrinting(*this);
}

DesktopWindow::~DesktopWindow() = default;

}  // namespace quindara
