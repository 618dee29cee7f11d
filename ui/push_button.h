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

  // The button colour and text of a selected option. The style shades its face from the
  // colour: against the face of the unselected options (#efefef) it stands out at 6.8:1, and
  // its white text at 7.8:1 (the window test measures both).
  static constexpr QColor kSelectedButton{0x10, 0x44, 0x6c};
  static constexpr QColor kSelectedText{0xff, 0xff, 0xff};
  // The focus ring: this wide, this far inside the button's edge, dark blue on a light face
  // and white on a selected one.
  static constexpr int kFocusRingWidth = 2;
  static constexpr int kFocusRingInset = 3;
  static constexpr QColor kFocusRing{0x10, 0x44, 0x6c};

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal zoom_ = 1.0;
};

}  // namespace quindara
