// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen, for a projector: F11 makes the window fill its screen and draws its picture at
// the largest scale that fits, centred on the window's face colour; F11 or Esc gives the window
// back at its size and its zoom.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QShortcut;

namespace quindara {

class MainWindow;

class FullScreen : public QObject {
  Q_OBJECT

 public:
  // Installs the keys on the window; owned by it.
  explicit FullScreen(MainWindow& window);

  void Toggle();
  void Enter();
  void Leave();
  bool Active() const { return active_; }
  // The zoom at which the window's picture fills as much of the size as it can, within the
  // window's zoom range.
  static qreal ZoomToFill(QSize size);
  // How long a window manager has to make the window full screen before it does it itself.
  static constexpr int kWindowManagerMs = 300;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow& window_;
  QShortcut* escape_;
  bool active_ = false;
  qreal zoomBefore_ = 1.0;
  QPoint placeBefore_;
  // No window manager made the window full screen: it took the screen's geometry itself.
  bool placedHere_ = false;
};

}  // namespace quindara
