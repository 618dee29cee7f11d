// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard: the stops of Tab and Shift+Tab with the option groups entered at
// their selected option, Return and Enter pressing a button, the arrows inside a group, the
// focus shown at every stop, and the selected option's contrast.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <cmath>
#include <map>
#include <vector>

#include "tests/ui/ui_test_support.h"

namespace quindara::test {
namespace {

QString Focused() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName() : QString("(none)");
}

std::vector<QString> Names(std::initializer_list<const char*> names) {
  return std::vector<QString>(names.begin(), names.end());
}

// The focus after each of count presses of the key, starting from BtGo.
std::vector<QString> Stops(MainWindow& window, Qt::KeyboardModifiers mods, int count) {
  Find(window, "BtGo")->setFocus(Qt::OtherFocusReason);
  std::vector<QString> stops;
  for (int i = 0; i < count; ++i) {
    QTest::keyClick(QApplication::focusWidget(), mods ? Qt::Key_Backtab : Qt::Key_Tab, mods);
    stops.push_back(Focused());
  }
  return stops;
}

TEST(Keyboard, TabAndShiftTabEnterEachOptionGroupOnceAtItsSelectedOption) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Case {
    const char* selectLinkage;  // nullptr: none selected, as at start
    std::vector<QString> forward, backward;
  };
  const Case cases[] = {
      {nullptr,
       Names({"BtStop", "btexit", "Pct", "BtClear", "OpT(1)", "OpV(0)", "BtPm", "BtPp", "OptR",
              "BtGo"}),
       Names({"OptL", "BtPp", "BtPm", "OpV(0)", "OpT(1)", "BtClear", "Pct", "btexit", "BtStop",
              "BtGo"})},
      {"OptL",
       Names({"BtStop", "btexit", "Pct", "BtClear", "OpT(1)", "OpV(0)", "BtPm", "BtPp", "OptL",
              "BtGo"}),
       Names({"OptL", "BtPp", "BtPm", "OpV(0)", "OpT(1)", "BtClear", "Pct", "btexit", "BtStop",
              "BtGo"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selectLinkage ? c.selectLinkage : "none selected");
    if (c.selectLinkage)
      QTest::mouseClick(Find<QPushButton>(*window, c.selectLinkage), Qt::LeftButton);
    EXPECT_EQ(Stops(*window, Qt::NoModifier, 10), c.forward);
    EXPECT_EQ(Stops(*window, Qt::ShiftModifier, 10), c.backward);
  }
}

TEST(Keyboard, ReturnEnterAndSpacePressTheFocusedButton) {
  auto window = StartedWindow();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int clears;
  };
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 1},
      {Qt::Key_Space, Qt::NoModifier, 1},  {Qt::Key_Return, Qt::ControlModifier, 0},
      {Qt::Key_A, Qt::NoModifier, 0},
  };
  QWidget* clear = Find(*window, "BtClear");
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
    clear->setFocus(Qt::OtherFocusReason);
    const int before = window->Pct().Clears();
    QTest::keyClick(clear, c.key, c.mods);
    EXPECT_EQ(window->Pct().Clears() - before, c.clears);
  }
  // Return on an option selects it and runs its setting.
  auto* hot = Find<QPushButton>(*window, "OpT(3)");
  hot->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(hot, Qt::Key_Return);
  EXPECT_TRUE(hot->isChecked());
  EXPECT_EQ(window->Sim().st.THot, 473);
}

TEST(Keyboard, ArrowsMoveInsideAGroupAndSelectWhereTheSelectionWas) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Case {
    const char* from;
    Qt::Key key;
    const char* focus;
    const char* checked;  // in the temperature group
  };
  const Case cases[] = {
      {"OpT(1)", Qt::Key_Right, "OpT(2)", "OpT(2)"},
      {"OpT(2)", Qt::Key_Left, "OpT(1)", "OpT(1)"},
      {"OpT(1)", Qt::Key_Left, "OpT(0)", "OpT(0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + QKeySequence(c.key).toString().toStdString());
    QWidget* from = Find(*window, c.from);
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, c.key);
    EXPECT_EQ(Focused(), c.focus);
    EXPECT_TRUE(Find<QPushButton>(*window, c.checked)->isChecked());
  }
  EXPECT_EQ(window->Sim().st.THot, 323);
}

TEST(Keyboard, TheFocusShowsAtEveryStopFromTheStart) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // The picture box shows its ring on its client area, over the diagram.
  auto look = [&](const char* name) {
    QWidget* w = Find(*window, name);
    if (QWidget* client = w->findChild<QWidget*>(QString(name) + " client")) w = client;
    return w->grab().toImage();
  };
  // At start, before any key: BtGo has the focus and shows it.
  const QImage goFocused = look("BtGo");
  for (const char* name : {"BtGo", "BtStop", "btexit", "Pct", "BtClear", "OpT(1)", "OpT(2)",
                           "OpV(0)", "BtPm", "BtPp", "OptR", "OptL"}) {
    SCOPED_TRACE(name);
    Find(*window, name)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage focused = look(name);
    Find(*window, name == std::string("BtGo") ? "BtStop" : "BtGo")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_NE(focused, look(name));
    if (name == std::string("BtGo")) {
      EXPECT_EQ(goFocused, focused);
    }
  }
}

// WCAG relative luminance of a colour.
double Luminance(QColor c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of a button's inner pixels have: its face.
QColor Face(QWidget* button) {
  const QImage image = button->grab().toImage();
  std::map<QRgb, int> count;
  for (int y = 3; y < image.height() - 3; ++y)
    for (int x = 3; x < image.width() - 3; ++x) ++count[image.pixel(x, y)];
  return QColor(std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                  return a.second < b.second;
                })->first);
}

// The pixel of the inner part that differs most from the face: the text's ink.
QColor Ink(QWidget* button, QColor face) {
  const QImage image = button->grab().toImage();
  QColor ink = face;
  for (int y = 5; y < image.height() - 5; ++y)
    for (int x = 6; x < image.width() - 6; ++x)
      if (Contrast(image.pixelColor(x, y), face) > Contrast(ink, face))
        ink = image.pixelColor(x, y);
  return ink;
}

TEST(Keyboard, TheSelectedOptionStandsOutAtThreeToOneAndItsTextReads) {
  auto window = StartedWindow();
  Find(*window, "BtGo")->setFocus(Qt::OtherFocusReason);
  struct Case {
    const char* selected;
    std::vector<const char*> others;
  };
  const Case cases[] = {
      {"OpT(1)", {"OpT(0)", "OpT(2)", "OpT(3)"}},
      {"OpV(0)", {"OpV(1)", "OpV(2)", "OpV(3)"}},
  };
  for (const Case& c : cases) {
    QWidget* selected = Find(*window, c.selected);
    const QColor face = Face(selected);
    for (const char* other : c.others) {
      SCOPED_TRACE(std::string(c.selected) + " against " + other);
      EXPECT_GE(Contrast(face, Face(Find(*window, other))), 3.0);
    }
    EXPECT_GE(Contrast(Ink(selected, face), face), 4.5) << c.selected;
  }
}

}  // namespace
}  // namespace quindara::test
