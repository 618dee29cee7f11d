// SPDX-License-Identifier: GPL-3.0-or-later
// A solid-filled shape, a circle or a rectangle: the markers of the diagram and of the gauge.
#pragma once

#include <QColor>
#include <QWidget>

namespace quindara {

class ShapeWidget : public QWidget {
  Q_OBJECT

 public:
  enum class Form { Circle, Rectangle };
  ShapeWidget(Form form, QColor fill, QWidget* parent);
  QColor Fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Form form_;
  QColor fill_;
};

}  // namespace quindara
