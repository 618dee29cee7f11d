// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "port/accessible_text.h"
#include "port/control_table.h"
#include "port/message_table.h"
#include "port/translation.h"
#include "ui/caption_label.h"
#include "ui/frame_box.h"
#include "ui/picture_box.h"

namespace quindara {
namespace {

// Key of the dynamic property that ties a widget to its row in the control table. MarkControl
// writes it as an int and ControlOfWidget reads it back.
constexpr char kControlProperty[] = "quindaraControl";
// Holds the extra sentence that SetAccessibleStatus leaves on a widget and that
// ControlAccessible::text appends to the description.
constexpr char kStatusProperty[] = "quindaraStatus";

ControlWidgets* WindowOf(const QWidget* widget) {
  // A cast across from the top-level widget to the ControlWidgets interface. It gives null when
  // the widget does not sit in such a window, so callers have to test the result or know that it
  // holds.
  return widget ? dynamic_cast<ControlWidgets*>(widget->window()) : nullptr;
}

QAccessible::Role RoleOf(Kind kind) {
  switch (kind) {
    case Kind::Frame:
    case Kind::FlatFrame:
      return QAccessible::Grouping;
    case Kind::Option:
      return QAccessible::RadioButton;
    case Kind::Button:
    case Kind::PictureButton:
      return QAccessible::PushButton;
    case Kind::TextBox:
      return QAccessible::EditableText;
    case Kind::PictureBox:
      return QAccessible::Canvas;
    case Kind::Label:
    case Kind::SunkenLabel:
    case Kind::FlatLabel:
      return QAccessible::StaticText;
    case Kind::CircleShape:
    case Kind::RectangleShape:
    case Kind::Picture:
      return QAccessible::Graphic;
  }
  // Reached for a value outside the cases above. The switch has no default, so a compiler that
  // checks enum switches can point out a new Kind without a role.
  return QAccessible::Client;
}

// The text a sighted user reads on the control.
QString VisibleText(QWidget* widget, Kind kind) {
  // The casts are unchecked: the kind in the control's row must agree with the class of the widget
  // built for it.
  switch (kind) {
    case Kind::Frame:
    case Kind::FlatFrame:
      return static_cast<FrameBox*>(widget)->Caption();
    case Kind::Option:
    case Kind::Button:
    case Kind::PictureButton:
      return static_cast<QAbstractButton*>(widget)->text();
    case Kind::Label:
    case Kind::SunkenLabel:
    case Kind::FlatLabel:
      return static_cast<CaptionLabel*>(widget)->Caption();
    default:
      return {};
  }
}

QWidget* ContainerWidget(ControlWidgets& window, Control control) {
  const Control container = RowOf(control).container;
  // kForm stands for the window itself, which is reached through FormWidget() rather than looked
  // up as a control.
  return container == kForm ? &window.FormWidget() : window.Widget(container);
}

QAccessibleInterface* InterfaceOf(ControlWidgets& window, Control control) {
  // The engine picture is a plain QObject, not a widget, so both branches meet at QObject. Qt
  // caches one interface for each object, so repeated calls give the same pointer, which
  // indexOfChild relies on.
  QObject* object = control == kEnginePicture ? &window.EngineObject()
                                              : static_cast<QObject*>(window.Widget(control));
  return QAccessible::queryAccessibleInterface(object);
}

// The gauge's description, and whether its marker is beyond the scale at one end (as last
// told, at most every 250 ms).
QString GaugeDescription(ControlWidgets& window) {
  QString description = QString::fromUtf8(Translated(AccessibleTextOf(Control::PcC).description));
  auto* box = static_cast<PictureBox*>(window.Widget(Control::PcC));
  switch (box->Client().Markers().Told(Control::Sp1)) {
    case Markers::End::Top:
      return description + ". " + QString::fromUtf8(Tr(Message::GaugeBeyondTop));
    case Markers::End::Bottom:
      return description + ". " + QString::fromUtf8(Tr(Message::GaugeBeyondBottom));
    case Markers::End::None:
      break;
  }
  return description;
}

// A control of the table, or the window itself (Control::kCount).
class ControlAccessible : public QAccessibleWidget {
 public:
  explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    // The window has to be ruled out first: it carries no control mark, so Own() would give
    // Control::kCount, which is no row to look up.
    if (IsWindow()) return QAccessible::Window;
    return RoleOf(RowOf(Own()).kind);
  }

  QString text(QAccessible::Text t) const override {
    ControlWidgets* window = WindowOf(widget());
    if (!window) return QAccessibleWidget::text(t);
    if (t == QAccessible::Name)
      return IsWindow() ? widget()->windowTitle() : AccessibleNameOf(*window, Own());
    if (t == QAccessible::Description) {
      // The gauge takes its second sentence from the marker's position instead of from the status
      // property read below.
      if (!IsWindow() && Own() == Control::PcC) return GaugeDescription(*window);
      const QString own = QString::fromUtf8(
          Translated(IsWindow() ? kFormDescription : AccessibleTextOf(Own()).description));
      const QString status = widget()->property(kStatusProperty).toString();
      // The status is joined as a sentence of its own: "Shows the diagram" with the status "Values
      // are on" reads "Shows the diagram. Values are on".
      return status.isEmpty() ? own : own + ". " + status;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (IsWindow()) return s;
    const Kind kind = RowOf(Own()).kind;
    if (kind == Kind::Option || kind == Kind::Button || kind == Kind::PictureButton) {
      auto* button = static_cast<QAbstractButton*>(widget());
      s.pressed = button->isDown();
      if (kind == Kind::Option) {
        s.checkable = true;
        s.checked = button->isChecked();
      }
    }
    // A control lying wholly under a sibling still counts as visible to Qt, so it is marked
    // invisible here. Hidden widgets are left out because the base state has already dealt with
    // them.
    if (ControlWidgets* window = WindowOf(widget());
        window && !widget()->isHidden() && !Exposed(*window, Own())) {
      s.invisible = true;
    }
    return s;
  }

  // The list of children is worked out afresh on each call, so a count or an index holds only
  // until some control is shown, hidden or covered.
  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<Control> children = Children();
    // This check also guards the dereference below: without a window Children() is empty, so every
    // index is turned away here.
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return InterfaceOf(*WindowOf(widget()), children[static_cast<size_t>(index)]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    const std::vector<Control> children = Children();
    for (size_t i = 0; i < children.size(); ++i)
      if (InterfaceOf(*WindowOf(widget()), children[i]) == child) return static_cast<int>(i);
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const std::vector<Control> children = Children();
    // The point is in screen coordinates, as rect() is. Where the rectangles of two children
    // overlap, the one earlier in reading order is returned, and the search does not go down into
    // grandchildren.
    for (Control c : children) {
      QAccessibleInterface* iface = InterfaceOf(*WindowOf(widget()), c);
      if (iface && iface->rect().contains(x, y)) return iface;
    }
    return nullptr;
  }

  QAccessibleInterface* parent() const override {
    ControlWidgets* window = WindowOf(widget());
    if (IsWindow() || !window) return QAccessibleWidget::parent();
    // The parent comes from the table's container, the same field that ExposedChildren filters by,
    // so that walking up the tree agrees with walking down it.
    return QAccessible::queryAccessibleInterface(ContainerWidget(*window, Own()));
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Put first, ahead of the actions that Qt offers for any widget, so that a client which takes
    // the first action presses the button.
    if (IsButton()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (IsButton() && action == pressAction()) {
      // Goes the way of a user's click, signals included, and does nothing on a disabled button.
      static_cast<QAbstractButton*>(widget())->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  bool IsWindow() const {
    ControlWidgets* window = WindowOf(widget());
    return window && &window->FormWidget() == widget();
  }
  Control Own() const { return ControlOfWidget(widget()); }
  bool IsButton() const {
    if (IsWindow()) return false;
    const Kind kind = RowOf(Own()).kind;
    return kind == Kind::Option || kind == Kind::Button || kind == Kind::PictureButton;
  }
  std::vector<Control> Children() const {
    ControlWidgets* window = WindowOf(widget());
    // Without a window there is neither a table container nor a widget to look up, so the tree
    // ends here.
    if (!window) return {};
    return ExposedChildren(*window, IsWindow() ? kForm : Own());
  }
};

// The engine picture: a part of the window's own surface.
class EngineAccessible : public QAccessibleObject {
 public:
  explicit EngineAccessible(EnginePicture* engine) : QAccessibleObject(engine) {}

  // With no widget behind the object, the window, the parent and the rectangle all have to be
  // derived from the form and its stage.
  QWindow* window() const override { return Window().FormWidget().windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&Window().FormWidget());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QString::fromUtf8(Translated(kEnginePictureName));
    if (t == QAccessible::Description)
      return QString::fromUtf8(Translated(kEnginePictureDescription));
    return {};
  }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State s;
    // The picture has no visibility of its own and follows the form's.
    s.invisible = !Window().FormWidget().isVisible();
    return s;
  }
  QRect rect() const override {
    // Twips to widget pixels at the current zoom: a length of 10 * kTwipsPerPixel twips becomes 10
    // pixels at zoom 1 and 20 at zoom 2. Position and size are scaled together and rounded to
    // whole pixels afterwards.
    const qreal toPixels = Window().Zoom() / kTwipsPerPixel;
    const QRect onWindow = QRectF(kEnginePictureLeft * toPixels, kEnginePictureTop * toPixels,
                                  kEnginePictureWidth * toPixels, kEnginePictureHeight * toPixels)
                               .toRect();
    // The picture's place is relative to the stage widget, while assistive technologies expect
    // screen coordinates.
    return QRect(Window().Stage().mapToGlobal(onWindow.topLeft()), onWindow.size());
  }

 private:
  // The unchecked cast holds because the constructor takes nothing but an EnginePicture.
  ControlWidgets& Window() const { return static_cast<EnginePicture*>(object())->Window(); }
};

// Decides which objects get the interfaces of this namespace. The order matters: the engine is no
// widget and is settled first, and null and non-widgets are dropped before the cast to QWidget. A
// widget that is not yet in the window or not yet marked is refused, which is why RenewAccessible
// may be needed later.
bool Ours(QObject* object) {
  if (qobject_cast<EnginePicture*>(object)) return true;
  if (!object || !object->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(object);
  ControlWidgets* window = WindowOf(widget);
  if (!window) return false;
  if (widget == &window->FormWidget()) return true;
  const Control control = ControlOfWidget(widget);
  // The report box keeps Qt's own interface of a text box.
  return control != Control::kCount && RowOf(control).kind != Kind::TextBox;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // Null leaves the object to Qt's other factories. An interface that is returned belongs to Qt's
  // cache, which deletes it.
  if (!Ours(object)) return nullptr;
  if (auto* engine = qobject_cast<EnginePicture*>(object)) return new EngineAccessible(engine);
  return new ControlAccessible(static_cast<QWidget*>(object));
}

// True when one shown sibling contains the whole rectangle of the control; partial overlap or
// several siblings covering it together do not count. A sibling at (0, 0) sized 100 x 50 covers a
// 20 x 20 control at (10, 10), but not one at (90, 10), which reaches to 110.
bool Covered(ControlWidgets& window, Control control) {
  const QWidget* widget = window.Widget(control);
  const Control container = RowOf(control).container;
  // Siblings listed earlier lie above.
  for (const ControlRow& above : ControlTable()) {
    if (above.control == control) break;
    // Geometries are relative to the parent, so they can be compared only within one container.
    if (above.container != container) continue;
    // A marker, painted over the diagram, hides no control from a reader.
    const QWidget* w = window.Widget(above.control);
    // isHidden() asks whether the widget itself was hidden, so the answer does not depend on the
    // window being on screen yet.
    if (w && !w->isHidden() && w->geometry().contains(widget->geometry())) return true;
  }
  return false;
}

}  // namespace

EnginePicture::EnginePicture(ControlWidgets& window, QObject* parent)
    : QObject(parent), window_(window) {
  // The QObject parent owns this object, while the window is held by reference and must outlive
  // it.
  setObjectName(QStringLiteral("engine picture"));
}

void InstallAccessibility() {
  // The static's initialiser runs once however often the function is called, so the factory is not
  // registered twice.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void SetAccessibleStatus(QWidget* widget, const QString& status) {
  // Prevents a repeated announcement of the same text. A property never set reads as an empty
  // string, so clearing an untouched widget also ends here.
  if (widget->property(kStatusProperty).toString() == status) return;
  widget->setProperty(kStatusProperty, status);
  // The text is stored before this test, so a screen reader started later still finds it in the
  // description.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void RenewAccessible(QObject* object) {
  if (!Ours(object)) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  // Interfaces that are already the right class stay, since clients may hold them. Deleting
  // another one empties its place in Qt's cache, and the next query goes through Factory again.
  if (iface && !dynamic_cast<ControlAccessible*>(iface) && !dynamic_cast<EngineAccessible*>(iface))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

Control ControlOfWidget(const QWidget* widget) {
  const QVariant value = widget->property(kControlProperty);
  // The validity test keeps an unmarked widget apart from the control numbered 0, because toInt()
  // of a missing property is 0 too.
  return value.isValid() ? static_cast<Control>(value.toInt()) : Control::kCount;
}

void MarkControl(QWidget* widget, Control control) {
  // Has to come before RenewAccessible for a control: Ours() refuses a widget of the window that
  // has no mark.
  widget->setProperty(kControlProperty, static_cast<int>(control));
}

bool Exposed(ControlWidgets& window, Control control) {
  // Answered first, as the engine picture has no widget to ask about hiding or covering.
  if (control == kEnginePicture) return true;
  if (!InReadingOrder(control) || window.Widget(control)->isHidden()) return false;
  return !Covered(window, control);
}

// A name fixed in the table wins over the caption. Otherwise the visible text is used with its
// unit, and a unit is not added to an empty caption. No space is put between them, so the unit
// must bring its own: "12" and " mm" give "12 mm".
QString AccessibleNameOf(ControlWidgets& window, Control control) {
  if (control == kEnginePicture) return QString::fromUtf8(Translated(kEnginePictureName));
  const AccessibleText& text = AccessibleTextOf(control);
  if (text.name) return QString::fromUtf8(Translated(text.name));
  QString name = VisibleText(window.Widget(control), RowOf(control).kind);
  if (text.unit && !name.isEmpty()) name += QString::fromUtf8(Translated(text.unit));
  return name;
}

std::vector<Control> ExposedChildren(ControlWidgets& window, Control container) {
  std::vector<Control> children;
  const Control* order = ReadingOrder();
  for (size_t i = 0; i < ReadingOrderSize(); ++i) {
    const Control c = order[i];
    // Handled apart from the rows: the engine picture belongs directly to the window and is listed
    // under no other container.
    if (c == kEnginePicture) {
      if (container == kForm) children.push_back(c);
    } else if (RowOf(c).container == container && Exposed(window, c)) {
      // Only direct children are taken; a control inside a frame appears when that frame is the
      // container asked for.
      children.push_back(c);
    }
  }
  return children;
}

std::vector<Control> ExposedSiblings(ControlWidgets& window, Control control) {
  // The control itself is in the list too while it is exposed.
  return ExposedChildren(window, RowOf(control).container);
}

void NotifyExposureChange(ControlWidgets& window, Control control,
                          const std::vector<Control>& before) {
  // Must be taken once the visibility has changed, since the events come from the difference
  // between the two lists. If A and B were exposed and showing C covers B, the lists are {A, B}
  // and {A, C}: B gets ObjectHide and ObjectDestroyed, C gets ObjectCreated alone, and A gets
  // nothing.
  const std::vector<Control> after = ExposedSiblings(window, control);
  auto has = [](const std::vector<Control>& v, Control c) {
    return std::find(v.begin(), v.end(), c) != v.end();
  };
  auto send = [&](Control c, QAccessible::Event type) {
    QObject* object =
        c == kEnginePicture ? &window.EngineObject() : static_cast<QObject*>(window.Widget(c));
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
  };
  // Qt itself tells of the control's own showing or hiding; a sibling that it covers or
  // uncovers changes its showing state here.
  for (Control c : before) {
    if (has(after, c)) continue;
    if (c != control) send(c, QAccessible::ObjectHide);
    // Sent for the control itself as well: the tree lists exposed controls only, so leaving the
    // list means leaving the tree, although the widget lives on.
    send(c, QAccessible::ObjectDestroyed);
  }
  for (Control c : after) {
    if (has(before, c)) continue;
    if (c != control) send(c, QAccessible::ObjectShow);
    // The counterpart for a control that enters the tree, whether it was just shown or just
    // uncovered.
    send(c, QAccessible::ObjectCreated);
  }
}

}  // namespace quindara
