// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader sees it, read through Qt's accessibility interfaces: the tree of
// what is visible with roles, names and states, the descriptions, and what leaves and enters the
// tree when a control is hidden or shown.
#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "port/accessible_text.h"
#include "port/catalogue.h"
#include "port/control_table.h"
#include "run/lesson_commands.h"
#include "tests/ui/ui_test_support.h"
#include "ui/frame_box.h"

namespace quindara::test {
namespace {

// Qt caches one interface per object and keeps ownership of it, so callers never delete the
// result, and two interfaces can be compared by pointer, as Walk and the tests below do.
QAccessibleInterface* Iface(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// One node of the tree: its depth below the window, role, name and checked state.
struct Node {
  // 0 for the window itself, 1 for its direct children.
  int depth;
  QAccessible::Role role;
  QString name;
  bool checked;
  // Lets EXPECT_EQ compare whole lists of nodes; a difference in any one field, or in the order,
  // makes them unequal.
  bool operator==(const Node&) const = default;
};

// GoogleTest finds this by its name and argument type when a comparison fails. Two spaces per
// level make the printed list look like the tree: a node at depth 3 is indented by six.
void PrintTo(const Node& n, std::ostream* os) {
  *os << std::string(static_cast<size_t>(n.depth) * 2, ' ') << "role " << n.role << " '"
      << n.name.toStdString() << "'" << (n.checked ? " checked" : "");
}

// Walks the tree and checks that every child knows its parent and its index.
void Walk(QAccessibleInterface* iface, int depth, std::vector<Node>& out) {
  // The node goes in before its children, so the list is in reading order with each parent ahead
  // of its subtree; the expected list below depends on that.
  out.push_back(
      {depth, iface->role(), iface->text(QAccessible::Name), bool(iface->state().checked)});
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    // ASSERT_NE returns from this call only: the remaining siblings are skipped, but the callers
    // up the recursion go on. It also needs a function returning void, which is why the list is
    // filled through a parameter.
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), iface) << child->text(QAccessible::Name).toStdString();
    EXPECT_EQ(iface->indexOfChild(child), i);
    // Asked of children only, so the window at the root is not checked for being visible.
    EXPECT_FALSE(child->state().invisible) << child->text(QAccessible::Name).toStdString();
    Walk(child, depth + 1, out);
  }
}

std::vector<Node> Tree(MainWindow& window) {
  std::vector<Node> nodes;
  Walk(Iface(&window), 0, nodes);
  return nodes;
}

using R = QAccessible::Role;

TEST(Accessibility, TheTreeHoldsWhatIsVisibleWithRolesNamesAndCheckedStates) {
  auto window = StartedWindow();
  // The number is read from the label instead of being written out here. The accessible name adds
  // the unit, which the label itself does not show.
  const QString volume = Find<QLabel>(*window, "Lb1")->text() + " cm³";
  // clang-format off
  const std::vector<Node> expected = {
      {0, R::Window, "Quindara     by Torvik", false},
      {1, R::StaticText, "Quindara", false},
      {1, R::StaticText, "Ver. 1.2", false},
      {1, R::Grouping, "Meccanismo", false},
      {2, R::RadioButton, "Rotativo", false},
      {2, R::RadioButton, "Lineare", false},
      {1, R::PushButton, "Go", false},
      {1, R::PushButton, "Stop", false},
      {1, R::PushButton, "X", false},
      {1, R::StaticText, "", false},
      {1, R::StaticText, "cambia temperatura a volume quasi costante", false},
      {1, R::Graphic, "Motore", false},
      {1, R::Graphic, "Sole", false},
      {1, R::StaticText, "http://forum.quindara.example", false},
      {1, R::Canvas, "Diagramma pressione–volume", false},
      {2, R::PushButton, "Alza la linea della pressione atmosferica", false},
      {2, R::PushButton, "Abbassa la linea della pressione atmosferica", false},
      {2, R::PushButton, "Clear", false},
      {2, R::Grouping, "Temperatura parete calda", false},
      {3, R::RadioButton, "50°", false},
      {3, R::RadioButton, "100°", true},
      {3, R::RadioButton, "150°", false},
      {3, R::RadioButton, "200°", false},
      {2, R::Grouping, "Volume camera membrana", false},
      {3, R::RadioButton, "1 litro", true},
      {3, R::RadioButton, "2 litri", false},
      {3, R::RadioButton, "3 litri", false},
      {3, R::RadioButton, "5 litri", false},
      {3, R::StaticText, volume, false},
  };
  // clang-format on
  EXPECT_EQ(Tree(*window), expected);
}

TEST(Accessibility, NamesContainTheVisibleTextAndControlsDescribeWhatTheyDo) {
  auto window = StartedWindow();
  for (const ControlRow& spec : ControlTable()) {
    // A control outside the reading order or not exposed at the start has no name or description
    // to answer for here.
    if (!InReadingOrder(spec.control) || !Exposed(*window, spec.control)) continue;
    SCOPED_TRACE(spec.name);
    QWidget* w = window->Widget(spec.control);
    QAccessibleInterface* iface = Iface(w);
    // Stays empty for a widget of none of the three types below; every string contains the empty
    // one, so the name check then passes whatever the name is.
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(w)) shown = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) shown = button->text();
    if (auto* frame = qobject_cast<FrameBox*>(w)) shown = frame->Caption();
    EXPECT_TRUE(iface->text(QAccessible::Name).contains(shown));
    const bool acts =
        spec.kind == Kind::Option || spec.kind == Kind::Button || spec.kind == Kind::PictureButton;
    if (acts || spec.kind == Kind::PictureBox || spec.kind == Kind::Picture) {
      EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty());
    }
    // These may have no text on show, and the check against the visible text would then accept an
    // empty name, so the name is required separately.
    if (spec.kind == Kind::PictureButton || spec.kind == Kind::Picture) {
      EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    }
    if (acts) {
      // The press action is what lets a screen reader operate the control without mouse or
      // keyboard.
      EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
          QAccessibleActionInterface::pressAction()));
    }
  }
  struct Described {
    const char* name;
    const char* words;
  };
  // A name may stand in several rows, as Lb1 does: each row is looked up on its own, and all its
  // words must be in the description.
  const Described described[] = {
      {"BtGo", "Avvia l'animazione"},
      {"BtStop", "Ferma l'animazione"},
      {"BtClear", "Cancella il diagramma"},
      {"btexit", "Esci dal programma"},
      {"OpT(0)", "50 °C"},
      {"OpT(1)", "100 °C"},
      {"OpT(2)", "150 °C"},
      {"OpT(3)", "200 °C"},
      {"Lb1", "camera della membrana"},
      {"Lb1", "centimetri cubi"},
  };
  for (const Described& d : described)
    EXPECT_TRUE(Iface(Find(*window, d.name))
                    ->text(QAccessible::Description)
                    .contains(QString::fromUtf8(d.words)))
        << d.name << ": " << d.words;
}

TEST(Accessibility, TheDiagramsLabelsAndMarkersAreItsDescriptionNotNodesOfTheirOwn) {
  auto window = StartedWindow();
  QAccessibleInterface* diagram = Iface(Find(*window, "Pct"));
  const QString description = diagram->text(QAccessible::Description);
  int labels = 0;
  for (const ControlRow& spec : ControlTable()) {
    // Leaves the controls placed directly in the diagram that have no turn of their own in the
    // reading order.
    if (spec.container != Control::Pct || InReadingOrder(spec.control)) continue;
    SCOPED_TRACE(spec.name);
    for (int i = 0; i < diagram->childCount(); ++i)
      EXPECT_NE(diagram->child(i)->object(), window->Widget(spec.control));
    // Only labels have words to find in the description; the other kinds are just kept out of the
    // children.
    if (spec.kind == Kind::Label) {
      EXPECT_TRUE(description.contains(QString::fromUtf8(spec.text)));
      ++labels;
    }
  }
  // Without this count the loop would also pass if its filter let no label through.
  EXPECT_EQ(labels, 10);
  // The engine is in the tree, over the left part of the window.
  QAccessibleInterface* engine = Iface(&window->Engine());
  EXPECT_EQ(engine->parent(), Iface(window.get()));
  EXPECT_FALSE(engine->text(QAccessible::Description).isEmpty());
  // An accessible rectangle is in screen coordinates. Only its corner needs mapping back to the
  // window, since the mapping moves the rectangle without resizing it.
  const QRect onWindow(window->mapFromGlobal(engine->rect().topLeft()), engine->rect().size());
  EXPECT_TRUE(onWindow.contains(QPoint(74, 100)));  // the hot wall
  // QRect::right() is the last column inside the rectangle, so the engine ends before the
  // diagram's first column.
  EXPECT_LT(onWindow.right(), Find(*window, "Pct")->x());
}

// The views drawn on the diagram are read after its own description, and the change is told.
TEST(Accessibility, TheDiagramsDescriptionSaysWhatItsViewsShow) {
  auto window = StartedWindow();
  QAccessibleInterface* diagram = Iface(Find(*window, "Pct"));
  const QString own = diagram->text(QAccessible::Description);
  RunCommand(window->Sim(), Command::IdealCycle);
  const QString shown = diagram->text(QAccessible::Description);
  // The diagram's own words stay first and unchanged, with the view's text added after a space.
  EXPECT_TRUE(shown.startsWith(own + " "));
  EXPECT_TRUE(shown.contains(QString::fromUtf8(FillText(Text(Message::CarnotLimit), {"13"}))))
      << shown.toStdString();
  // The same command a second time turns the view off, and nothing of its text may remain.
  RunCommand(window->Sim(), Command::IdealCycle);
  EXPECT_EQ(diagram->text(QAccessible::Description), own);
}

// Whether a control is a child of its container's interface.
bool InTree(MainWindow& window, const char* name) {
  // An interface can be had for a hidden widget too, so its existence proves nothing. What counts
  // is whether the parent lists it: indexOfChild gives -1 for one it does not.
  QAccessibleInterface* iface = Iface(Find(window, name));
  QAccessibleInterface* parent = iface->parent();
  return parent && parent->indexOfChild(iface) >= 0;
}

TEST(Accessibility, OnlyTheExplanationOnTopAndOnlyShownControlsAreInTheTree) {
  auto window = StartedWindow();
  struct Case {
    // Null for the first case, which checks the window as it starts with nothing hidden.
    const char* hide;  // shown again at the end
    std::vector<const char*> in, out;
  };
  const Case cases[] = {
      {nullptr,
       {"LabM(2)", "btexit", "BtGo"},
       {"LabM(1)", "BtStep", "BtStepb", "BtRel", "LabE", "PcC", "Lb2"}},
      {"LabM(2)", {"LabM(1)"}, {"LabM(2)"}},
      {"btexit", {"BtStop"}, {"btexit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hide ? c.hide : "start");
    // A placeholder that is never passed on: both calls to SetVisible run only when the case names
    // a control.
    Control hidden = Control::kCount;
    if (c.hide) {
      hidden = ControlOfWidget(Find(*window, c.hide));
      window->SetVisible(hidden, false);
    }
    // EXPECT lets the loop go on after a failure, so the hidden control is still shown again
    // below.
    for (const char* name : c.in) EXPECT_TRUE(InTree(*window, name)) << name;
    for (const char* name : c.out) EXPECT_FALSE(InTree(*window, name)) << name;
    // Each case starts from the same window, and the last check needs LabM(2) back on top of
    // LabM(1).
    if (c.hide) window->SetVisible(hidden, true);
  }
  // Covered, LabM(1) says it cannot be seen.
  EXPECT_TRUE(Iface(Find(*window, "LabM(1)"))->state().invisible);
}

}  // namespace
}  // namespace quindara::test
