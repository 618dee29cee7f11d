// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/push_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "port/control_look.h"

namespace quindara {
namespace {

QColor ColorOf(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PushButton::SetZoom(qreal zoom) {
  zoom_ = zoom;
  update();
}

int PushButton::CaptionRoom() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  // Outside a dialog a push button ignores Return and Enter; here they click it, as Space does.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && mods == Qt::NoModifier) {
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void PushButton::paintEvent(QPaintEvent* event) {
  if (!isChecked() && !hasFocus()) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  if (isChecked()) {
    // The style draws the pressed bevel from the button colour: a dark colour, a dark face.
    option.palette.setColor(QPalette::Button, ColorOf(kSelectedFace));
    option.palette.setColor(QPalette::ButtonText, ColorOf(kSelectedText));
  }
  // The ring below shows the focus, whatever the style would draw for it.
  option.state &= ~QStyle::State_HasFocus;
  p.drawControl(QStyle::CE_PushButton, option);
  if (!hasFocus()) return;
  const qreal width = std::max(1.0, std::nearbyint(kFocusRingWidth * zoom_));
  QPen pen(ColorOf(isChecked() ? kSelectedText : kFocusRing), width);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const qreal edge = std::nearbyint(kFocusRingInset * zoom_) + width / 2.0;
  p.drawRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge));
}

}  // namespace quindara
