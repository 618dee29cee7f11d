// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shape_widget.h"

#include <QPainter>
#include <algorithm>

namespace quindara {

ShapeWidget::ShapeWidget(Form form, QColor fill, QWidget* parent)
    : QWidget(parent), form_(form), fill_(fill) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (form_ == Form::Rectangle) {
    p.fillRect(rect(), fill_);
    return;
  }
  // A circle is as wide as the shorter side and sits in the middle of the control.
  const int diameter = std::min(width(), height());
  const QRect square((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(fill_);
  p.drawEllipse(square);
}

}  // namespace quindara
