// SPDX-License-Identifier: GPL-3.0-or-later
// The window's push buttons, the command buttons and the push-button-style options: Return
// and Enter press a focused button as Space does, a selected option stands out from the
// others with a dark face and white text, and a ring shows the focus.
#pragma once

#include <QColor>
#include <QPushButton>

namespace quindara {

class PushButton : public QPushButton {
  Q_OBJECT

 public:
  PushButton(const QString& text, QWidget* parent);
  // The focus ring grows with the zoom (1 at 100 %).
  void SetZoom(qreal zoom);
  // The width the style leaves the caption, in pixels.
  int CaptionRoom() const;

  // The selected option's face and text, and the focus ring: port/control_look.h (the window
  // test measures their contrast).

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal zoom_ = 1.0;
};

}  // namespace quindara
