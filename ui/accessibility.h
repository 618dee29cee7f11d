// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive technologies see it: roles, names, descriptions and states of the
// controls, the engine picture drawn on the window itself, and a tree that holds only what a
// sighted user can see (the data comes from port/accessible_text.h).
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "port/control.h"
#include "ui/control_widgets.h"

class QAccessibleInterface;
class QWidget;

namespace quindara {

// Stands for the engine picture in the accessibility tree: the engine is drawn on the window's
// own surface and has no widget.
class EnginePicture : public QObject {
  Q_OBJECT

 public:
  EnginePicture(ControlWidgets& window, QObject* parent);
  ControlWidgets& Window() const { return window_; }

 private:
  ControlWidgets& window_;
};

// Installs the interfaces of the window's controls, once per process.
void InstallAccessibility();

// Replaces an interface that Qt made for a control while it was still being built (before it
// was of its own class) with the window's own.
void RenewAccessible(QObject* object);

// What a control's description says after its own, the state of the views a lesson switched
// on, as the catalogue's messages say it; empty for nothing. Tells assistive technologies.
void SetAccessibleStatus(QWidget* widget, const QString& status);

// The widget's control, or Control::kCount for the window and for widgets of no control.
Control ControlOfWidget(const QWidget* widget);
void MarkControl(QWidget* widget, Control control);

// Whether the screen reader meets the control now: listed in the reading order, shown, and
// not covered by a shown sibling above it.
bool Exposed(ControlWidgets& window, Control control);
// The name the control has for a screen reader.
QString AccessibleNameOf(ControlWidgets& window, Control control);

// The controls exposed inside a container now (kForm: the window), in reading order; the
// engine picture is kEnginePicture.
std::vector<Control> ExposedChildren(ControlWidgets& window, Control container);

// Tells assistive technologies what a change of the control's visibility did to the tree:
// call with the exposure of the control's siblings from before the change.
std::vector<Control> ExposedSiblings(ControlWidgets& window, Control control);
void NotifyExposureChange(ControlWidgets& window, Control control,
                          const std::vector<Control>& before);

}  // namespace quindara
