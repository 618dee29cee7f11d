// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: every control against the layout it must have, the window itself, the
// colours, the fonts, the report and the pictures.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <map>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/caption_label.h"
#include "ui/frame_box.h"

namespace quindara::test {
namespace {

// One expected row per control, written by hand so that the tests have something to hold the built
// window against. Positions are relative to the container, in twips, and Px turns them into
// pixels: at 15 twips to the pixel, BtGo's 615 by 375 becomes 41 by 25. The order of the rows in
// kLayout is data too, since the stacking test reads it.
struct Expected {
  const char* name;
  const char* container;
  int left, top, width, height;  // twips
  // The control's own state, not whether it can be seen: Sp1 is true although its container PcC is
  // hidden.
  bool visible;
  // Just the relative order counts, so gaps are fine, but two rows must not share an index: the
  // tab order test sorts by it and equal values would have no defined order.
  int tabIndex;      // -1: takes no focus
  // An empty string is not the same as nullptr: it demands that the control show no text, or be of
  // a kind that has none.
  const char* text;  // nullptr: checked by a test of its own
  // Compared both with the size the control asks for and with the size the font system really
  // gives it.
  int fontPixels;
  bool bold;
};

// Listed in stacking order, first on top.
// clang-format off
const Expected kLayout[] = {
    {"Frame1", "Frm", 9600, -240, 2775, 615, true, -1, "", 11, false},
    {"OptL", "Frame1", 1560, 240, 1215, 375, true, 55, "Lineare", 11, false},
    {"OptR", "Frame1", 0, 240, 1455, 375, true, 54, "Rotativo", 11, false},
    {"BtRel", "Frm", 8400, 0, 975, 375, false, 19, "Relazione", 11, false},
    {"Tx1", "Frm", 240, 2400, 2055, 4695, false, 18, nullptr, 11, true},
    {"PcC", "Frm", 7800, 360, 255, 6855, false, 13, "", 11, false},
    {"Sp1", "PcC", 0, 480, 255, 40, true, -1, "", 11, false},
    {"BtStepb", "Frm", 14520, 0, 615, 375, false, 6, "<Step", 11, false},
    {"BtStep", "Frm", 13800, 0, 615, 375, false, 5, "Step>", 11, false},
    {"Pct", "Frm", 8400, 360, 9735, 7335, true, 3, "", 11, false},
    {"BtPp", "Pct", 1200, 0, 375, 375, true, 37, "", 11, false},
    {"BtPm", "Pct", 1200, 360, 375, 375, true, 36, "", 11, false},
    {"Frm2", "Pct", 5640, 120, 3855, 615, true, -1, "Volume camera membrana", 11, false},
    {"OpV(3)", "Frm2", 2160, 240, 735, 375, true, 32, "5 litri", 11, false},
    {"OpV(2)", "Frm2", 1440, 240, 735, 375, true, 29, "3 litri", 11, false},
    {"OpV(1)", "Frm2", 720, 240, 735, 375, true, 28, "2 litri", 11, false},
    {"OpV(0)", "Frm2", 0, 240, 735, 375, true, 27, "1 litro", 11, false},
    {"Lb1", "Frm2", 3000, 240, 735, 375, true, -1, "Label1", 13, true},
    {"Frm1", "Pct", 2640, 120, 2895, 615, true, -1, "Temperatura parete calda", 11, false},
    {"OpT(3)", "Frm1", 2160, 240, 735, 375, true, 30, "200°", 11, false},
    {"OpT(2)", "Frm1", 1440, 240, 735, 375, true, 25, "150°", 11, false},
    {"OpT(1)", "Frm1", 720, 240, 735, 375, true, 24, "100°", 11, false},
    {"OpT(0)", "Frm1", 0, 240, 735, 375, true, 23, "50°", 11, false},
    {"BtClear", "Pct", 1800, 360, 615, 375, true, 12, "Clear", 11, false},
    {"Label21", "Pct", 8280, 6480, 855, 375, true, -1, "[dm3]", 13, true},
    {"Label20", "Pct", 480, 840, 855, 375, true, -1, "[N/cm2]", 13, true},
    {"Label2", "Pct", 240, 120, 255, 375, true, -1, "P", 24, true},
    {"Label4(4)", "Pct", 8880, 3600, 615, 255, true, -1, "200°C", 13, true},
    {"Label4(3)", "Pct", 8880, 3960, 615, 255, true, -1, "150°C", 13, true},
    {"Label1", "Pct", 840, 6600, 435, 255, true, -1, "10 J", 13, true},
    {"Spy", "Pct", 2880, 2760, 135, 75, true, -1, "", 11, false},
    {"Spx", "Pct", 2040, 1800, 135, 75, true, -1, "", 11, false},
    {"Sp0", "Pct", 1920, 2640, 135, 70, true, -1, "", 11, false},
    {"Label4(2)", "Pct", 8880, 4320, 615, 255, true, -1, "100°C", 13, true},
    {"Label4(1)", "Pct", 9000, 4680, 615, 255, true, -1, "50°C", 13, true},
    {"Label4(0)", "Pct", 9000, 4920, 615, 255, true, -1, "25°C", 13, true},
    {"Label3", "Pct", 9360, 6840, 375, 375, true, -1, "V", 24, true},
    {"Lb2", "Pct", 4680, 960, 735, 255, false, -1, "Label1", 11, false},
    {"btexit", "Frm", 15960, 0, 615, 375, true, 2, "X", 11, false},
    {"BtStop", "Frm", 15240, 0, 615, 375, true, 1, "Stop", 11, false},
    {"BtGo", "Frm", 13080, 0, 615, 375, true, 0, "Go", 11, false},
    {"LabM(0)", "Frm", 2760, 720, 4095, 255, true, -1, "", 13, true},
    {"Label22", "Frm", 0, 0, 2775, 375, true, -1, "Quindara", 18, true},
    {"LabVf", "Frm", 6360, 4800, 1095, 255, false, -1, "", 13, true},
    {"Label19", "Frm", 4920, 5880, 1335, 255, false, -1, "dE: [J]", 13, true},
    {"LabS", "Frm", 6360, 6240, 1095, 255, false, -1, "", 13, true},
    {"Label18", "Frm", 4920, 6240, 1335, 255, false, -1, "ds: [cm]", 13, true},
    {"Label17", "Frm", 4920, 5520, 1335, 255, false, -1, "E :  [J/giro]", 13, true},
    {"Label16", "Frm", 4920, 6600, 1335, 255, false, -1, "f:    [N]", 13, true},
    {"Label15", "Frm", 4920, 6960, 1335, 255, false, -1, "p:   [N / cm2]", 13, true},
    {"LabF", "Frm", 6360, 6600, 1095, 255, false, -1, "", 13, true},
    {"LabP", "Frm", 6360, 6960, 1095, 255, false, -1, "", 13, true},
    {"LabEI", "Frm", 6360, 5880, 1095, 255, false, -1, "", 13, true},
    {"LabE", "Frm", 6360, 5520, 1095, 255, false, -1, "", 13, true},
    {"Label14", "Frm", 720, 7560, 4815, 255, true, -1, nullptr, 13, true},
    {"Image1", "Frm", 120, 7440, 450, 450, true, -1, "", 11, false},
    {"Label13", "Frm", 7560, 5115, 135, 255, false, -1, "0", 11, false},
    {"Label6", "Frm", 7080, 7440, 1335, 255, false, -1, "Coppia [Nm]", 13, true},
    {"Label5", "Frm", 3240, 0, 1335, 375, true, -1, "Ver. 1.2", 18, true},
    {"LabM(2)", "Frm", 2400, 1200, 4815, 255, true, -1, "cambia temperatura a volume quasi costante", 13, true},
    {"LabM(1)", "Frm", 2400, 1200, 4815, 255, true, -1, "cambia volume a temperatura quasi costante", 13, true},
};
// clang-format on

// The text a control shows, whatever its kind; null for controls without one.
std::optional<QString> TextOf(QWidget* widget) {
  // The casts sort controls by base class, so push buttons are caught by the QAbstractButton line.
  // A picture box or the report's text box falls through to nullopt, which callers can tell from a
  // label whose text is merely empty.
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* frame = qobject_cast<FrameBox*>(widget)) return frame->Caption();
  return std::nullopt;
}

// The widget that holds a container's controls: the container, or a picture box's client area.
QWidget* Holder(MainWindow& window, const char* container) {
  // The container must exist, since it is dereferenced at once. The search takes direct children
  // only, so the client area of a picture box nested deeper can't be mistaken for this container's
  // own.
  QWidget* widget = Find(window, container);
  if (auto* client =
          widget->findChild<QWidget*>(QString(container) + " client", Qt::FindDirectChildrenOnly))
    return client;
  return widget;
}

// Walks the list once and takes one of two paths for each row: markers are checked through the
// Markers data, everything else as a real widget. SCOPED_TRACE puts the control's name in each
// failure, as the expectations themselves don't mention it.
TEST(Layout, EveryControlHasItsPlaceTextFontAndVisibility) {
  DesktopWindow window;
  for (const Expected& e : kLayout) {
    SCOPED_TRACE(e.name);
    if (const Markers::Marker* marker = FindMarker(window, e.name)) {
      // A marker is painted by its picture box's view: no widget, no text, no font, no focus.
      EXPECT_TRUE(window.findChildren<QWidget*>(e.name).isEmpty());
      // Compares addresses: the view that paints the marker must be the very widget that holds the
      // container's other controls, otherwise the marker's coordinates would refer to another
      // origin.
      EXPECT_EQ(&ViewOf(window, *marker), Holder(window, e.container));
      EXPECT_EQ(marker->geometry, QRect(Px(e.left), Px(e.top), Px(e.width), Px(e.height)));
      EXPECT_EQ(marker->visible, e.visible);
      // A check on the list itself: a marker row given a tab index would ask for something a
      // painted shape can't do.
      EXPECT_LT(e.tabIndex, 0);
      continue;
    }
    // Searching for all widgets of the name, not the first, also catches a control built twice.
    // The assertion has to come before front(), which is undefined on an empty list.
    const auto found = window.findChildren<QWidget*>(e.name);
    ASSERT_EQ(found.size(), 1);
    QWidget* w = found.front();
    EXPECT_EQ(w->parentWidget(), Holder(window, e.container));
    EXPECT_EQ(w->geometry(), QRect(Px(e.left), Px(e.top), Px(e.width), Px(e.height)));
    // isHidden() tells the widget's own state. isVisible() would also depend on every ancestor
    // being shown, so controls inside a hidden box or an unshown window would fail.
    EXPECT_EQ(!w->isHidden(), e.visible);
    EXPECT_EQ(w->font().pixelSize(), e.fontPixels);
    EXPECT_EQ(w->font().bold(), e.bold);
    if (e.text != nullptr) {
      // A control without a text counts as empty here, so rows such as Pct can carry "" in the
      // list.
      const std::optional<QString> text = TextOf(w);
      EXPECT_EQ(text.value_or(QString()), QString::fromUtf8(e.text));
    }
    // Any policy but NoFocus counts, so the sign of tabIndex decides only whether a control takes
    // the focus; its place in the order is left to the tab order test.
    const bool takesFocus = w->focusPolicy() != Qt::NoFocus;
    EXPECT_EQ(takesFocus, e.tabIndex >= 0);
  }
}

// Checks stacking in two ways: widgets by the order of their parent's children, markers by the
// colour seen in a grab, since a marker isn't a child of anything.
TEST(Layout, ControlsListedEarlierLieAbove) {
  DesktopWindow window;
  // Keyed by the actual parent, which for a picture box is its client area, because Qt stacks
  // widgets only against their siblings.
  std::map<QWidget*, std::vector<QWidget*>> byHolder;  // in listed order
  for (const Expected& e : kLayout) {
    if (FindMarker(window, e.name)) continue;  // checked below, on the picture
    QWidget* w = Find(window, e.name);
    ASSERT_NE(w, nullptr) << e.name;
    byHolder[w->parentWidget()].push_back(w);
  }
  for (const auto& [holder, listed] : byHolder) {
    // children() runs from the bottom of the stack to the top.
    std::vector<QWidget*> stack;
    // children() also returns objects that aren't widgets and helpers that the list doesn't name.
    // Keeping only listed widgets leaves their relative order intact.
    for (QObject* child : holder->children())
      if (auto* w = qobject_cast<QWidget*>(child); w && std::count(listed.begin(), listed.end(), w))
        stack.push_back(w);
    // The list runs from top to bottom and children() the other way, hence the reversed copy. In
    // Frm1 the rows OpT(3), OpT(2), OpT(1), OpT(0) must come back as OpT(0), OpT(1), OpT(2),
    // OpT(3).
    const std::vector<QWidget*> expected(listed.rbegin(), listed.rend());
    EXPECT_EQ(stack, expected) << "in " << holder->objectName().toStdString();
  }
  // A diagram marker lies above the labels listed after it and below those listed before it:
  // moved onto the middle of a label (none of these has red text), it shows there or not.
  struct Over {
    const char* marker;
    const char* label;
    // True where the marker's row comes before the label's in kLayout. Sp0 stands before
    // Label4(1), so it shows there, but after Label1, so that label hides it.
    bool shows;
  };
  for (const Over& o :
       {Over{"Sp0", "Label4(1)", true}, Over{"Spx", "Label4(0)", true}, Over{"Spy", "Label3", true},
        Over{"Sp0", "Label1", false}, Over{"Spy", "Label21", false}}) {
    SCOPED_TRACE(std::string(o.marker) + " over " + o.label);
    const Markers::Marker* marker = FindMarker(window, o.marker);
    ASSERT_NE(marker, nullptr);
    const Expected* label = nullptr;
    for (const Expected& e : kLayout)
      if (std::string(e.name) == o.label) label = &e;
    ASSERT_NE(label, nullptr);
    const ControlRow& spec = RowOf(marker->control);
    // Centres the marker on the label, in twips. With the listed sizes, Sp0 on Label1 goes to 840
    // + (435 - 135) / 2 = 990 from the left and 6600 + (255 - 70) / 2 = 6692.5 from the top;
    // dividing by 2.0f keeps the half that integer division would drop.
    window.Move(marker->control, label->left + (label->width - spec.width) / 2.0f,
                label->top + (label->height - spec.height) / 2.0f);
    const QPoint at = MarkerCentre(window, o.marker);
    // Compares two booleans, so one line serves both outcomes: exact red is required where the
    // marker shows and forbidden where it is covered.
    EXPECT_EQ(PixelAt(window.grab().toImage(), at.x(), at.y()) == QColor(255, 0, 0), o.shows);
  }
  // The two explanations share one place; LabM(2) covers LabM(1).
  QWidget* m1 = Find(window, "LabM(1)");
  QWidget* m2 = Find(window, "LabM(2)");
  EXPECT_EQ(m1->geometry(), m2->geometry());
  // childAt() returns the topmost visible child at a point of the window. The point comes from
  // m1's geometry, which is relative to its parent, so the check relies on that parent starting at
  // the window's own origin.
  EXPECT_EQ(window.childAt(m1->geometry().center()), m2);
}

// Follows Qt's focus chain instead of pressing Tab. The chain also contains hidden widgets, so
// controls that start hidden, such as BtStep and PcC, are checked along with the visible ones.
TEST(Layout, TabOrderFollowsTheTabIndexes) {
  DesktopWindow window;
  std::vector<const Expected*> focusable;
  for (const Expected& e : kLayout)
    if (e.tabIndex >= 0) focusable.push_back(&e);
  std::sort(focusable.begin(), focusable.end(),
            [](const Expected* a, const Expected* b) { return a->tabIndex < b->tabIndex; });
  std::vector<QString> expected, chain;
  for (const Expected* e : focusable) expected.push_back(e->name);
  // The chain is a ring without a beginning, so the walk has to start from the control with the
  // lowest index, BtGo.
  QWidget* w = Find(window, focusable.front()->name);
  // The number of steps comes from the list, so the walk ends after one round. A control out of
  // place, or an extra named one in between, shifts the names that follow and the comparison
  // fails.
  for (size_t i = 0; i < expected.size(); ++i) {
    chain.push_back(w->objectName());
    // Skip widgets of no table control (the text box's viewport and scroll bars).
    do w = w->nextInFocusChain();
    while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() ||
           w->objectName().endsWith(" client"));
  }
  EXPECT_EQ(chain, expected);
}

TEST(Layout, TheWindowHasItsCaptionFixedSizeAndNoTitleBarButtons) {
  DesktopWindow window;
  EXPECT_EQ(window.windowTitle(), "Quindara     by Torvik");
  // Equal minimum and maximum sizes are what make the window fixed: 18285 by 7980 twips, or 1219
  // by 532 pixels.
  EXPECT_EQ(window.minimumSize(), QSize(Px(18285), Px(7980)));
  EXPECT_EQ(window.maximumSize(), QSize(Px(18285), Px(7980)));
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::Window));
  // This flag switches off the default title bar hints, so the title has to be asked for again by
  // its own flag, while the buttons tested below stay off.
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
    EXPECT_FALSE(flags.testFlag(button));
  // These tests create the window on the stack; with this attribute, closing it would make Qt
  // delete an object it doesn't own.
  EXPECT_FALSE(window.testAttribute(Qt::WA_DeleteOnClose));
  // focusWidget() of a window names the child that will get the focus once the window is active,
  // so no activation is needed here.
  EXPECT_EQ(window.focusWidget(), Find(window, "BtGo"));

  // The timer is found by its object name and must already run once the window is constructed. The
  // precise type asks Qt for millisecond accuracy, where a coarse timer may drift by a share of
  // its interval.
  auto* tim = window.findChild<QTimer*>("Tim");
  ASSERT_NE(tim, nullptr);
  EXPECT_EQ(tim->interval(), 10);
  EXPECT_EQ(tim->timerType(), Qt::PreciseTimer);
  EXPECT_TRUE(tim->isActive());
}

// A colour of the table: a system colour (palette role of the application) or a fixed RGB.
struct ExpectedColour {
  const char* name;
  QPalette::ColorRole role;  // of the control's palette
  // When set, it wins and fixed is ignored; when nullopt, fixed is the colour expected.
  std::optional<QPalette::ColorRole> system;
  QColor fixed;
};

TEST(Layout, ColoursFollowTheTable) {
  DesktopWindow window;
  const QColor white(255, 255, 255);
  const ExpectedColour colours[] = {
      {"Frm1", QPalette::Window, QPalette::Base, {}},
      {"Frm1", QPalette::WindowText, QPalette::Text, {}},
      {"Frm2", QPalette::Window, QPalette::Base, {}},
      {"LabM(0)", QPalette::Window, QPalette::Base, {}},
      {"LabM(2)", QPalette::WindowText, QPalette::Text, {}},
      {"LabE", QPalette::Window, QPalette::Base, {}},
      {"Lb1", QPalette::Window, QPalette::Button, {}},
      {"Label22", QPalette::Window, QPalette::Button, {}},
      {"Label2", QPalette::Window, std::nullopt, white},
      {"Label21", QPalette::Window, std::nullopt, white},
      {"Label4(4)", QPalette::WindowText, std::nullopt, QColor(255, 0, 0)},
      {"Label4(1)", QPalette::WindowText, std::nullopt, QColor(0, 0, 255)},
      {"Label4(0)", QPalette::WindowText, std::nullopt, QColor(0, 128, 0)},
      {"Label1", QPalette::WindowText, std::nullopt, QColor(0, 192, 0)},
  };
  // Read at run time, so the expected system colours follow the palette the application has on
  // this machine instead of fixed values.
  const QPalette system = QApplication::palette();
  for (const ExpectedColour& c : colours) {
    SCOPED_TRACE(std::string(c.name) + " role " + std::to_string(c.role));
    QWidget* w = Find(window, c.name);
    ASSERT_NE(w, nullptr);
    const QColor expected = c.system ? system.color(*c.system) : c.fixed;
    EXPECT_EQ(w->palette().color(c.role), expected);
    // A palette's background colour isn't painted by itself: without autoFillBackground a child
    // widget lets its parent show through, and the colour checked above would never be seen.
    if (c.role == QPalette::Window) {
      EXPECT_TRUE(w->autoFillBackground());
    }
  }
  // The surfaces: the window in the button face, the picture boxes in the window colour.
  EXPECT_EQ(window.Frm().Background(), system.color(QPalette::Button));
  EXPECT_EQ(window.Pct().Background(), system.color(QPalette::Base));
  EXPECT_EQ(window.PcC().Background(), system.color(QPalette::Base));
  // The markers, painted by their picture box's view.
  for (const char* shape : {"Spx", "Spy", "Sp0", "Sp1"}) {
    const Markers::Marker* marker = FindMarker(window, shape);
    ASSERT_NE(marker, nullptr) << shape;
    // The geometry is relative to the view, and the grab is of that same view, so the centre can
    // be used as it is. Grabbing also renders a hidden widget, which Sp1 needs because PcC starts
    // hidden.
    const QPoint centre = marker->geometry.center();
    const QImage picture = ViewOf(window, *marker).grab().toImage();
    EXPECT_TRUE(ColourNear(picture, centre.x(), centre.y(), QColor(255, 0, 0), 0)) << shape;
  }
}

// Within a frame, each option must share the first one's button group. That, with the group being
// exclusive, is what lets a click on one option release the others.
TEST(Layout, OptionsStartUnselectedInExclusiveGroups) {
  DesktopWindow window;
  for (const char* group : {"Frame1", "Frm1", "Frm2"}) {
    SCOPED_TRACE(group);
    const auto options = Find(window, group)->findChildren<QPushButton*>();
    EXPECT_GE(options.size(), 2);
    for (QPushButton* option : options) {
      EXPECT_TRUE(option->isCheckable());
      EXPECT_FALSE(option->isChecked());
      // Must stop the test when it fails, as the next line dereferences the group.
      ASSERT_NE(option->group(), nullptr);
      EXPECT_TRUE(option->group()->exclusive());
      EXPECT_EQ(option->group(), options.front()->group());
    }
  }
  for (const char* button :
       {"BtGo", "BtStop", "btexit", "BtClear", "BtPp", "BtPm", "BtStep", "BtStepb", "BtRel"})
    EXPECT_FALSE(Find<QPushButton>(window, button)->isCheckable()) << button;
}

// Guards the text box's settings first, then the text: its exact length, its heading, and a trail
// of marks that have to follow one another.
TEST(Report, IsTheReadOnlyTextWithBothScrollBarsAndItsContentInOrder) {
  DesktopWindow window;
  auto* box = Find<QPlainTextEdit>(window, "Tx1");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  const QString text = box->toPlainText();
  // Counted in UTF-16 units, not bytes, so a degree sign is one. An edit that changes the length
  // has to update this number.
  EXPECT_EQ(text.size(), 6165);
  const QString heading = text.section('\n', 0, 0);
  EXPECT_TRUE(heading.contains("Quindara"));
  EXPECT_TRUE(heading.contains("1.2"));
  // One mark of every item, in the order the report explains them.
  const char* marks[] = {
      "85 x 30 cm",  "6,5 cm",          "poliuretano", "2 cm",
      "specchi",     "50 °C",           "silicone",    "20 x 20",
      "10 litri",    "25 °C",           "2, 3 e 5",    "11 e 12 litri",
      "freccia",     "grigie",          "sfiato",      "± 0,07 atm",
      "1,15",        "± 0,075 atm",     "10 J",        "2500 cm²",
      "175 kg",      "300 kg",          "400 cm²",     "28 kg",
      "50 kg",       "560 N·cm",        "5,6 N·m",     "2 N·m",
      "1 N·m",       "6,28 W",          "10 W",        "6 W",
      "poliuretano", "(1 + cos a) / 2", "Vd − Vc",     "Vd × 0,1",
      "sin(b + i)",  "−k × 24",
  };
  // Each search starts where the last mark was found. That's why "poliuretano" can stand in the
  // list twice: by the second time the position has moved past the first occurrence, so a later
  // one is needed.
  qsizetype at = 0;
  for (const char* mark : marks) {
    const qsizetype found = text.indexOf(QString::fromUtf8(mark), at);
    EXPECT_GE(found, 0) << "missing or out of order: " << mark;
    // After a missing mark the position stays put, so the marks that follow are still searched
    // from the last hit and one gap doesn't fail them all.
    if (found >= 0) at = found;
  }
}

// Covers the text that Label14's row leaves as nullptr. The .example domain is reserved, so the
// address can't lead to a real site; the scheme test accepts http and https alike.
TEST(Layout, ForumAddressIsUnderTheReservedExampleDomain) {
  DesktopWindow window;
  const QUrl url(Find<QLabel>(window, "Label14")->text());
  EXPECT_TRUE(url.isValid());
  EXPECT_TRUE(url.scheme().startsWith("http"));
  EXPECT_TRUE(url.host().endsWith(".example"));
}

// Dark pixels in a row of an image, for the shape of the arrows.
int DarkInRow(const QImage& image, int row) {
  int n = 0;
  // Adds each comparison as 0 or 1. The threshold of 80 leaves out the white ground and the
  // lighter of the antialiased edge pixels.
  for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, row)) < 80;
  return n;
}

TEST(Pictures, ArrowsPointUpAndDownAndTheSunIsYellowWithADarkOutline) {
  DesktopWindow window;
  struct Arrow {
    const char* name;
    bool up;
  };
  for (const Arrow& a : {Arrow{"BtPp", true}, Arrow{"BtPm", false}}) {
    SCOPED_TRACE(a.name);
    auto* button = Find<QPushButton>(window, a.name);
    // With a picture and no caption, the accessible name is all a screen reader has to announce,
    // so it must not be empty.
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->accessibleName().isEmpty());
    EXPECT_EQ(button->iconSize(), QSize(19, 18));
    // Asking for a device pixel ratio of 1 gives the picture at exactly 19 by 18 pixels even on a
    // scaled display; the fixed pixel positions below depend on that, hence the assertion on the
    // size.
    const QImage picture = button->icon().pixmap(QSize(19, 18), 1.0).toImage();
    ASSERT_EQ(picture.size(), QSize(19, 18));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(18, 17), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(9, 9), QColor(Qt::black));
    // A triangle is narrow at its tip and wide at its base.
    const int nearTop = DarkInRow(picture, 5), nearBottom = DarkInRow(picture, 12);
    // Rows 5 and 12 mirror each other in a picture of 18 rows (17 - 5 = 12), so the difference
    // between them comes from the triangle's direction.
    if (a.up)
      EXPECT_LT(nearTop, nearBottom);
    else
      EXPECT_GT(nearTop, nearBottom);
  }
  auto* image = Find<QLabel>(window, "Image1");
  const QImage sun = image->pixmap().toImage();
  // Divided by the device pixel ratio, because the pixmap may hold more pixels than the 30 by 30
  // it occupies on the window.
  EXPECT_EQ(sun.size() / sun.devicePixelRatio(), QSize(30, 30));
  EXPECT_FALSE(image->accessibleName().isEmpty());
  const QColor centre = PixelAt(sun, 15, 15);
  EXPECT_GT(centre.red(), 200);
  EXPECT_GT(centre.green(), 180);
  EXPECT_LT(centre.blue(), 80);
  bool darkOutline = false;
  // Scans from the centre to the right edge and stops at the first outline pixel. The alpha test
  // is needed because a fully transparent pixel usually reads as black and would pass for an
  // outline.
  for (int x = 15; x < 30 && !darkOutline; ++x) {
    const QColor c = PixelAt(sun, x, 15);
    darkOutline = c.alpha() > 200 && qGray(c.rgb()) < 110;
  }
  EXPECT_TRUE(darkOutline);
  // Pointed rays: the picture reaches further out along a ray than between two rays.
  EXPECT_GT(PixelAt(sun, 28, 15).alpha(), 0);
  EXPECT_EQ(PixelAt(sun, 26, 4).alpha(), 0);
}

// font() gives the family that was asked for, QFontInfo the one actually used. The test therefore
// needs Liberation Sans to be available, and fails if another font is put in place of the
// requested one.
TEST(Fonts, EveryControlResolvesToLiberationSans) {
  DesktopWindow window;
  for (const Expected& e : kLayout) {
    if (FindMarker(window, e.name)) continue;  // painted shapes, with no text
    QWidget* w = Find(window, e.name);
    EXPECT_EQ(w->font().family(), "MS Sans Serif") << e.name;
    EXPECT_EQ(QFontInfo(w->font()).family(), "Liberation Sans") << e.name;
    // The resolved size must equal the requested one, since a different size would change the
    // width of the captions.
    EXPECT_EQ(QFontInfo(w->font()).pixelSize(), e.fontPixels) << e.name;
  }
}

TEST(Fonts, EveryCaptionFitsItsControl) {
  DesktopWindow window;
  int checked = 0;
  for (const Expected& e : kLayout) {
    if (FindMarker(window, e.name)) continue;  // painted shapes, with no text
    QWidget* w = Find(window, e.name);
    const std::optional<QString> text = TextOf(w);
    // Skips controls without a text, those still empty and those hidden at the start; LabM(0) is
    // one of the empty ones, which is why its phases are tried separately below.
    if (!text || text->isEmpty() || !e.visible) continue;
    ExpectFits(w, *text);
    ++checked;
  }
  // Keeps the loop from passing by checking nothing, for instance if TextOf stopped recognising a
  // kind of control. The list has 32 visible rows with a text, so losing two of them already
  // fails.
  EXPECT_GT(checked, 30);
  // Captions written while the program runs: the phases and the membrane volumes.
  for (const char* phase :
       {"compressione  (pseudo isoterma)", "sposta per scaldare  (pseudo isocora)",
        "espansione   (pseudo isoterma)", "sposta per raffreddare  (pseudo isocora)"})
    ExpectFits(Find(window, "LabM(0)"), phase);
  // The loop above sees Lb1 only with its initial text, "Label1", so the numbers are tried here in
  // their own right.
  for (const char* volume : {"0", "1000", "2000", "3000", "5000"})
    ExpectFits(Find(window, "Lb1"), volume);
}

}  // namespace
}  // namespace quindara::test
