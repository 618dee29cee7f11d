// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/full_screen.h"

#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "port/command_table.h"
#include "port/control_table.h"
#include "ui/main_window.h"

namespace quindara {

FullScreen::FullScreen(MainWindow& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("FullScreen"));
  connect(new QShortcut(QKeySequence(QString::fromUtf8(RowOf(Command::FullScreen).key)), &window),
          &QShortcut::activated, this, &FullScreen::Toggle);
  escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  escape_->setEnabled(false);
  connect(escape_, &QShortcut::activated, this, &FullScreen::Leave);
  window.installEventFilter(this);
}

qreal FullScreen::ZoomToFill(QSize size) {
  const qreal across = size.width() * static_cast<qreal>(kTwipsPerPixel) / kFormWidthTwips;
  const qreal down = size.height() * static_cast<qreal>(kTwipsPerPixel) / kFormHeightTwips;
  return std::clamp(std::min(across, down), MainWindow::kZoomSteps.front(),
                    MainWindow::kZoomSteps.back());
}

void FullScreen::Toggle() {
  if (active_)
    Leave();
  else
    Enter();
}

void FullScreen::Enter() {
  if (active_ || window_.Closed()) return;
  active_ = true;
  window_.SetFillsScreen(true);
  zoomBefore_ = window_.Zoom();
  placeBefore_ = window_.pos();
  // The window's size is fixed to its picture's; in full screen the screen gives it.
  window_.setMinimumSize(0, 0);
  window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Window managers make full screen only a window that could be maximised.
  // (On the native window: the widget's setWindowFlags would hide it and make it anew.)
  if (QWindow* native = window_.windowHandle()) native->setFlag(Qt::WindowMaximizeButtonHint);
  window_.showFullScreen();
  placedHere_ = false;
  escape_->setEnabled(true);
  // The window manager gives the window the screen; every resize fits the picture to the new
  // size (eventFilter). Where no window manager does, the window takes the screen itself.
  QTimer::singleShot(kWindowManagerMs, this, [this] {
    const QScreen* screen = window_.screen();
    if (!active_ || !screen || window_.geometry() == screen->geometry()) return;
    placedHere_ = true;
    window_.setGeometry(screen->geometry());
  });
}

void FullScreen::Leave() {
  if (!active_) return;
  active_ = false;
  window_.SetFillsScreen(false);
  escape_->setEnabled(false);
  if (window_.windowState() & Qt::WindowFullScreen) window_.showNormal();
  if (QWindow* native = window_.windowHandle())
    native->setFlag(Qt::WindowMaximizeButtonHint, false);
  if (window_.Closed()) return;
  // The window at its picture's size again, then at the zoom and the place it had.
  window_.setFixedSize(window_.Stage().size());
  window_.SetZoom(zoomBefore_);
  // A window manager puts back the window where it was; without one, this does.
  if (placedHere_) window_.move(placeBefore_);
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && active_) {
    if (event->type() == QEvent::Resize) window_.SetZoom(ZoomToFill(window_.size()));
    // The window manager may end full screen by itself.
    if (event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowFullScreen) &&
        !(window_.windowState() & Qt::WindowFullScreen))
      QMetaObject::invokeMethod(this, &FullScreen::Leave, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quindara
