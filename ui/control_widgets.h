// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as the parts of the front end that only look at them see them
// (accessibility): each control's widget, and the object that stands for the engine picture.
// The main window implements it; what it holds knows nothing else of the window.
#pragma once

#include "port/control.h"

class QObject;
class QWidget;

namespace quindara {

class ControlWidgets {
 public:
  // The control's widget; null for the markers, which their picture box's view paints.
  virtual QWidget* Widget(Control control) const = 0;
  // The window itself.
  virtual QWidget& FormWidget() = 0;
  // What stands for the engine picture, which has no widget, and where it is drawn: the stage
  // that holds the form's surface, at the window's zoom.
  virtual QObject& EngineObject() const = 0;
  virtual QWidget& Stage() const = 0;
  virtual double Zoom() const = 0;

 protected:
  ~ControlWidgets() = default;
};

}  // namespace quindara
