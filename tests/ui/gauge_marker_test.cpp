// SPDX-License-Identifier: GPL-3.0-or-later
// The torque gauge's marker on the desktop window, shown with the instruments: a bar within the
// scale; beyond either end an arrowhead at that end of the box, pointing out of it, and a
// description that says so, told to assistive technologies at most every 250 ms.
#include <QAccessible>
#include <QElapsedTimer>

#include "port/accessible_text.h"
#include "port/message_table.h"
#include "run/indicators.h"
#include "run/instruments.h"
#include "tests/ui/ui_test_support.h"

namespace quindara::test {
namespace {

using C = Control;

bool Red(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

int RedInRow(const QImage& image, int y) {
  int n = 0;
  for (int x = 0; x < image.width(); ++x) n += Red(image, x, y);
  return n;
}

QString Description(MainWindow& window) {
  return QAccessible::queryAccessibleInterface(window.Widget(C::PcC))
      ->text(QAccessible::Description);
}

TEST(GaugeMarker, BeyondTheScaleAnArrowheadAtThatEndAndItsText) {
  auto window = StartedWindow();
  Simulator& sim = window->Sim();
  ShowInstruments(sim, true);
  auto& view = static_cast<PictureBox*>(window->Widget(C::PcC))->Client();
  const QString own = QString::fromUtf8(AccessibleTextOf(C::PcC).description);
  struct Case {
    const char* name;
    double torque;
    const char* beyond;  // nullptr within the scale
    bool top;
  };
  const Case cases[] = {
      {"within: the bar", 3000, nullptr, false},
      {"beyond the bottom", 20000, Text(Message::GaugeBeyondBottom), false},
      {"beyond the top", -40000, Text(Message::GaugeBeyondTop), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim.st.Torque = c.torque;
    PlaceTorqueMarker(sim.st, *window, true);
    // The text follows within a quarter of a second.
    QTest::qWait(300);
    const QImage image = view.grab().toImage();
    const int width = image.width();
    if (c.beyond == nullptr) {
      EXPECT_EQ(Description(*window), own);
      // A bar across the box, 40 twips tall, where the formula puts it.
      const int y = Px(TorqueMarkerTop(sim.st)) + 1;
      EXPECT_EQ(RedInRow(image, y), width);
      EXPECT_EQ(RedInRow(image, 0), 0);
      EXPECT_EQ(RedInRow(image, image.height() - 1), 0);
      continue;
    }
    EXPECT_EQ(Description(*window), own + ". " + QString::fromUtf8(c.beyond));
    // The arrowhead's point on the box's edge, its base across the box 150 twips (10 pixels)
    // from the box's end.
    const int edge = c.top ? 0 : image.height() - 1;
    const int base = c.top ? Px(150) - 1 : image.height() - 1 - (Px(150) - Px(30)) + 1;
    const int nextToEdge = c.top ? 1 : image.height() - 2;
    EXPECT_TRUE(Red(image, width / 2, nextToEdge));
    EXPECT_LT(image.pixelColor(width / 2, edge).green(), 128);  // the point, antialiased
    EXPECT_FALSE(Red(image, 0, nextToEdge));
    EXPECT_FALSE(Red(image, width - 1, nextToEdge));
    EXPECT_GE(RedInRow(image, base), width - 2);
    EXPECT_LE(RedInRow(image, nextToEdge), 3);
    // Nothing red elsewhere on the scale.
    for (int y = Px(250); y < image.height() - Px(250); ++y) ASSERT_EQ(RedInRow(image, y), 0);
  }
}

// The marker crossing the scale's end at every frame is told a few times a second, and what
// is told last is where it stands.
TEST(GaugeMarker, ItsTextIsToldAtMostEveryQuarterSecond) {
  auto window = StartedWindow();
  Simulator& sim = window->Sim();
  ShowInstruments(sim, true);
  const QString own = QString::fromUtf8(AccessibleTextOf(C::PcC).description);
  const QString below = own + ". " + QString::fromUtf8(Text(Message::GaugeBeyondBottom));
  auto place = [&](double torque) {
    sim.st.Torque = torque;
    PlaceTorqueMarker(sim.st, *window, true);
  };
  place(0);
  QTest::qWait(300);
  EXPECT_EQ(Description(*window), own);
  // Told at once after a quiet while; back within the scale so soon, not yet.
  place(20000);
  EXPECT_EQ(Description(*window), below);
  place(0);
  EXPECT_EQ(Description(*window), below);
  QTest::qWait(300);
  EXPECT_EQ(Description(*window), own);
  // Crossing at every frame: told at once after the quiet while, then at most every 250 ms,
  // however slowly the frames come on a loaded machine.
  QElapsedTimer clock;
  clock.start();
  int changes = 0;
  QString last = Description(*window);
  for (int frame = 1; frame <= 60; ++frame) {
    place(frame % 2 ? 20000 : 0);
    QTest::qWait(10);
    const QString now = Description(*window);
    changes += now != last;
    last = now;
  }
  EXPECT_GE(changes, 1);
  EXPECT_LE(changes, 1 + clock.elapsed() / 250);
  place(20000);
  QTest::qWait(300);
  EXPECT_EQ(Description(*window), below);
}

}  // namespace
}  // namespace quindara::test
