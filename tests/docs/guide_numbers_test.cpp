// SPDX-License-Identifier: GPL-3.0-or-later
// The teachers' guide (docs/guida.md) quotes figures read off the window: the energy of one
// revolution (the loop's area in 10 J squares, which the program also writes into its hidden
// energy label), the range of the air's volume, of its pressure and of the membrane chamber's
// figure. Each case runs the real window offscreen with the guide's setting, draws three
// revolutions as a run draws them, and checks that the guide says what the program shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "port/catalogue.h"
#include "port/surface.h"
#include "render/pv_diagram.h"
#include "run/diagram_views.h"
#include "run/frame_loop.h"
#include "ui/caption_label.h"
#include "ui/main_window.h"

namespace quindara {
namespace {

// The guide's text with every run of white space as one blank, so that a quote may cross a
// line break of the source.
const QString& GuideText() {
  static const QString text = [] {
    QFile file(QStringLiteral(QUINDARA_GUIDE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << QUINDARA_GUIDE;
    return QString::fromUtf8(file.readAll()).replace(QRegularExpression("\\s+"), " ");
  }();
  return text;
}

void ExpectGuideSays(const char* quote) {
  EXPECT_TRUE(GuideText().contains(QString::fromUtf8(quote)))
      << "the guide does not say: " << quote;
}

// What one revolution shows, read from the window after the settings were clicked.
struct Revolution {
  int energyLabel = 0;  // the program's rounded energy of the last whole revolution, in J
  double loopArea = 0;  // the area of the loop drawn in the last revolution, in J
  int volumeMin = 0, volumeMax = 0;         // cm3
  double pressureMin = 0, pressureMax = 0;  // N/cm2, read as the diagram's ticks read it
  int chamberMin = 0, chamberMax = 0;       // the membrane chamber's figure beside the options
  // The grey reference lines of the setting: the volumes of the vertical pair (cm3) and the
  // pressures of the horizontal pair (N/cm2), each pair from smaller to larger.
  std::vector<double> greyVolumes, greyPressures;
  // What the ideal cycle's panel says once shown (Ctrl+I), and the ideal cycle's energy in J.
  std::string idealPanel;
  double idealJoules = 0;
};

// Keeps the grey lines drawn on it, in diagram coordinates.
class GreyLines : public Surface {
 public:
  explicit GreyLines(const SimState& s) : s_(s) {}
  const std::string& Name() const override { return name_; }
  void Clear() override {}
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
    if (colour != Rgb(170, 170, 170)) return;
    if (x1 == x2) volumes.push_back(2.0 * (x1 - s_.DiagOriginX));
    if (y1 == y2) pressures.push_back(10.0 * (y1 - s_.DiagOriginY) / s_.AtmY);
  }
  void Rect(float, float, float, float, Rgb, bool) override {}
  void Circle(float, float, float, Rgb) override {}
  void Arc(float, float, float, float, float, Rgb) override {}
  std::vector<double> volumes, pressures;

 private:
  const SimState& s_;
  std::string name_ = "Pct";
};

// On a fresh window with the start-up setting, clicks the named controls, draws three
// revolutions and reads the last one.
Revolution DrawThreeRevolutions(const std::vector<const char*>& clicks) {
  MainWindow window;
  window.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.StartUpDone(); }, 5000));
  for (const char* name : clicks) window.findChild<QAbstractButton*>(name)->click();
  Simulator& sim = window.Sim();
  SimState& s = sim.st;
  GreyLines grey(s);
  DrawReferenceLines(s, grey);
  // The frames of a continuous run, without its 10 ms waits.
  s.StepOnce = false;
  LatchCounters counters;
  Revolution r;
  r.volumeMin = r.chamberMin = 1 << 30;
  r.volumeMax = r.chamberMax = -1;
  r.pressureMin = 1e9;
  r.pressureMax = -1e9;
  constexpr int kFramesPerRevolution = 300;
  double lastVolume = 0, lastPressure = 0;
  for (int frame = 0; frame < 3 * kFramesPerRevolution; ++frame) {
    DrawFrame(sim, counters);
    const double pressure = 10 * s.PressY / s.AtmY;
    const double volume = s.VolTotal;
    if (frame >= 2 * kFramesPerRevolution) {
      // p dV by the trapezoid rule, N/cm2 x cm3 = N cm, a hundredth of a joule.
      r.loopArea += (lastPressure + pressure) / 2 * (volume - lastVolume) / 100;
    }
    lastVolume = volume;
    lastPressure = pressure;
    if (frame < 2 * kFramesPerRevolution) continue;
    const int chamber = window.findChild<QLabel*>("Lb1")->text().toInt();
    r.volumeMin = std::min(r.volumeMin, s.VolTotal);
    r.volumeMax = std::max(r.volumeMax, s.VolTotal);
    r.pressureMin = std::min(r.pressureMin, pressure);
    r.pressureMax = std::max(r.pressureMax, pressure);
    r.chamberMin = std::min(r.chamberMin, chamber);
    r.chamberMax = std::max(r.chamberMax, chamber);
  }
  bool isNumber = false;
  // The hidden label's latest text (it takes it when shown).
  const QString energy = window.findChild<CaptionLabel*>("LabE")->Caption();
  r.energyLabel = energy.toInt(&isNumber);
  EXPECT_TRUE(isNumber) << energy.toStdString();
  ShowIdealCycle(sim, true);
  r.idealPanel = ViewsDescription(sim);
  r.idealJoules = IdealCycleOf(s).joules;
  r.greyVolumes = grey.volumes;
  r.greyPressures = grey.pressures;
  std::sort(r.greyVolumes.begin(), r.greyVolumes.end());
  std::sort(r.greyPressures.begin(), r.greyPressures.end());
  return r;
}

TEST(Guide, EnergyOfOneRevolutionIsTheProgramsForEverySettingItQuotes) {
  struct Case {
    std::vector<const char*> clicks;
    int joules;
    const char* quote;
  };
  const std::vector<Case> cases = {
      {{}, 10, "il ciclo occupa circa **una casella: circa 10 J** per giro"},
      {{}, 10, "circa 10 J a 100°C"},
      {{"OpT(2)"}, 20, "circa 20 J a 150°C"},
      {{"OpT(3)"}, 28, "circa 28 J a 200°C"},
      {{"OpT(0)"}, 0, "non racchiude nessuna area: **0 J**"},
      {{"OpV(0)"}, 10, "| 1 litro | da 11 a 12 dm³ | circa 10 J |"},
      {{"OpV(1)"}, 20, "| 2 litri | da 11 a 13 dm³ | circa 20 J |"},
      {{"OpV(2)"}, 29, "| 3 litri | da 11 a 14 dm³ | circa 29 J |"},
      {{"OpV(3)"}, 46, "| 5 litri | da 11 a 16 dm³ | circa 46 J |"},
      {{"OpV(3)", "OpT(3)"}, 121, "le caselle sono circa **dodici: circa 121 J** per giro"},
      {{"OpV(3)", "OpT(3)"}, 121, "(«5 litri» e «200°») si arriva a circa 121 J"},
      {{"OpV(3)", "OpT(2)"}, 86, "| membrana da 5 litri | 0 J | 46 J | 86 J | 121 J |"},
      {{"OpV(3)", "OpT(0)"}, 0, "| membrana da 5 litri | 0 J | 46 J | 86 J | 121 J |"},
      {{"OpT(2)"}, 20, "| membrana da 1 litro | 0 J | 10 J | 20 J | 28 J |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quote);
    ExpectGuideSays(c.quote);
    const Revolution r = DrawThreeRevolutions(c.clicks);
    EXPECT_EQ(r.energyLabel, c.joules);
    EXPECT_EQ(std::nearbyint(r.loopArea), c.joules);
  }
  // "Twelve squares": the loop's area over the 10 J of one square.
  EXPECT_EQ(std::nearbyint(DrawThreeRevolutions({"OpV(3)", "OpT(3)"}).loopArea / 10), 12);
  // The loop runs clockwise, so its p dV is positive: work done.
  ExpectGuideSays("Il ciclo gira quindi **in senso orario**");
  EXPECT_GT(DrawThreeRevolutions({}).loopArea, 0);
}

// The activity on the ideal cycle: its table is what the panel shows, and the heat of the hot
// isotherm it counts is the ideal energy over the Carnot limit.
TEST(Guide, IdealCycleFiguresAreThePanels) {
  struct Case {
    std::vector<const char*> clicks;
    const char* ideal;
    int joules;
    const char* share;
    const char* carnot;
    const char* quote;
  };
  const std::vector<Case> cases = {
      {{}, "14", 10, "73", "13", "| 1 litro, 100 °C | 14 J | circa 10 J | 73 % | 13 % |"},
      {{"OpT(3)"}, "38", 28, "73", "32", "| 1 litro, 200 °C | 38 J | circa 28 J | 73 % | 32 % |"},
      {{"OpV(3)", "OpT(3)"},
       "192",
       121,
       "63",
       "32",
       "| 5 litri, 200 °C | 192 J | circa 121 J | 63 % | 32 % |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quote);
    ExpectGuideSays(c.quote);
    const Revolution r = DrawThreeRevolutions(c.clicks);
    EXPECT_EQ(r.energyLabel, c.joules);
    for (const std::string& line : {FillText(Text(Message::IdealCycleEnergy), {c.ideal}),
                                    FillText(Text(Message::IdealCycleShare), {c.share}),
                                    FillText(Text(Message::CarnotLimit), {c.carnot})})
      EXPECT_NE(r.idealPanel.find(line), std::string::npos) << r.idealPanel << " lacks " << line;
  }
  ExpectGuideSays("73 % con 1 litro, 63 % con 5 litri");
  ExpectGuideSays("a 100 °C con 1 litro circa 107 J, e 14 J su 107 J fanno il 13 %");
  const Revolution start = DrawThreeRevolutions({});
  EXPECT_EQ(std::lround(start.idealJoules / (1 - 323.0 / 373)), 107);
}

TEST(Guide, VolumesPressuresAndTheMembraneChamberAreThoseTheWindowShows) {
  struct Case {
    const char* membrane;
    int litres;
    const char* quote;
  };
  const std::vector<Case> cases = {
      {"OpV(0)", 1, "| 1 litro | da 11 a 12 dm³ |"},
      {"OpV(1)", 2, "| 2 litri | da 11 a 13 dm³ |"},
      {"OpV(2)", 3, "| 3 litri | da 11 a 14 dm³ |"},
      {"OpV(3)", 5, "| 5 litri | da 11 a 16 dm³ |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quote);
    ExpectGuideSays(c.quote);
    const Revolution r = DrawThreeRevolutions({c.membrane});
    EXPECT_EQ(r.volumeMin, 11000);
    EXPECT_EQ(r.volumeMax, 11000 + 1000 * c.litres);
    EXPECT_EQ(r.chamberMin, 0);
    EXPECT_EQ(r.chamberMax, 1000 * c.litres);
  }
  ExpectGuideSays("da 0 a 1000 con «1 litro», fino a 5000 con «5 litri»");

  ExpectGuideSays(
      "tra 11 e 12 dm³ e tra circa 9 e circa 11 N/cm², a cavallo della linea atmosferica");
  const Revolution start = DrawThreeRevolutions({});
  EXPECT_EQ(std::nearbyint(start.pressureMin), 9);
  EXPECT_EQ(std::nearbyint(start.pressureMax), 11);
  EXPECT_LT(start.pressureMin, 10);  // the atmospheric line, 10 N/cm2, cuts the loop
  EXPECT_GT(start.pressureMax, 10);

  ExpectGuideSays("I volumi non cambiano (sempre tra 11 e 12 dm³)");
  const Revolution hot = DrawThreeRevolutions({"OpT(3)"});
  EXPECT_EQ(hot.volumeMin, 11000);
  EXPECT_EQ(hot.volumeMax, 12000);
}

TEST(Guide, MovingTheAtmosphericLineChangesTheEnergyAsTheGuideSays) {
  std::vector<const char*> up(5, "BtPp");
  ExpectGuideSays("nel primo caso (poco meno di 10 J)");
  const Revolution start = DrawThreeRevolutions({}), raised = DrawThreeRevolutions(up);
  EXPECT_LT(raised.loopArea, 10);
  EXPECT_GT(raised.loopArea, 9);
  EXPECT_LT(raised.loopArea, start.loopArea);
  std::vector<const char*> down = up;
  down.insert(down.end(), 10, "BtPm");
  ExpectGuideSays("e più nel secondo (circa 11 J)");
  const Revolution lowered = DrawThreeRevolutions(down);
  EXPECT_EQ(lowered.energyLabel, 11);
  EXPECT_EQ(std::nearbyint(lowered.loopArea), 11);
  // The loop itself stays where it was: the same volumes and the same ordinates.
  ExpectGuideSays("Il ciclo e le isoterme restano esattamente dove erano");
  EXPECT_EQ(raised.volumeMin, start.volumeMin);
  EXPECT_EQ(raised.volumeMax, start.volumeMax);
}

TEST(Guide, TheGreyLinesStandWhereTheGuideSays) {
  // 200°, 1 litro: the vertical pair 3.2 litres apart at 9.9 and 13.1 dm3, the loop between
  // them; the loop's corners beyond the horizontal pair, the atmospheric line midway.
  ExpectGuideSays("si contrarrebbero di 10 × 150 / 473, **circa 3,2 litri**");
  ExpectGuideSays("con «1 litro» a 9,9 e a 13,1 dm³");
  ExpectGuideSays("a 200°C il ciclo resta stretto e alto, ben dentro le due linee verticali");
  const Revolution hot = DrawThreeRevolutions({"OpT(3)"});
  ASSERT_EQ(hot.greyVolumes.size(), 2u);
  ASSERT_EQ(hot.greyPressures.size(), 2u);
  EXPECT_NEAR((hot.greyVolumes[1] - hot.greyVolumes[0]) / 1000, 3.2, 0.05);
  EXPECT_NEAR(hot.greyVolumes[0] / 1000, 9.9, 0.05);
  EXPECT_NEAR(hot.greyVolumes[1] / 1000, 13.1, 0.05);
  EXPECT_LT(hot.greyVolumes[0], hot.volumeMin - 1000);
  EXPECT_GT(hot.greyVolumes[1], hot.volumeMax + 1000);
  ExpectGuideSays("il ciclo sporge dalle linee orizzontali proprio agli angoli");
  ExpectGuideSays("la linea atmosferica sta a metà tra le due");
  EXPECT_LT(hot.pressureMin, hot.greyPressures[0]);
  EXPECT_GT(hot.pressureMax, hot.greyPressures[1]);
  EXPECT_NEAR((hot.greyPressures[0] + hot.greyPressures[1]) / 2, 10, 1e-4);

  // 100°, 1 litro: 1.3 litres apart, just outside the loop.
  ExpectGuideSays(
      "A 100°C la contrazione sarebbe di circa 1,3 litri e le linee stanno appena fuori");
  const Revolution warm = DrawThreeRevolutions({});
  ASSERT_EQ(warm.greyVolumes.size(), 2u);
  EXPECT_NEAR((warm.greyVolumes[1] - warm.greyVolumes[0]) / 1000, 1.3, 0.05);
  EXPECT_LT(warm.greyVolumes[0], warm.volumeMin);
  EXPECT_GT(warm.greyVolumes[0], warm.volumeMin - 300);
  EXPECT_GT(warm.greyVolumes[1], warm.volumeMax);
  EXPECT_LT(warm.greyVolumes[1], warm.volumeMax + 300);

  // 200°, 5 litri: the vertical pair inside the loop.
  ExpectGuideSays("a 200°C le linee verticali cadono dentro il ciclo");
  const Revolution big = DrawThreeRevolutions({"OpV(3)", "OpT(3)"});
  ASSERT_EQ(big.greyVolumes.size(), 2u);
  EXPECT_GT(big.greyVolumes[0], big.volumeMin);
  EXPECT_LT(big.greyVolumes[1], big.volumeMax);
}

TEST(Guide, TheLinkageLeavesTheLoopAsItIs) {
  ExpectGuideSays("cambia il disegno del meccanismo, il ciclo sul diagramma resta lo stesso");
  for (const std::vector<const char*>& setting :
       {std::vector<const char*>{}, std::vector<const char*>{"OpV(3)", "OpT(3)"}}) {
    std::vector<const char*> linear = setting;
    linear.push_back("OptL");
    const Revolution rotary = DrawThreeRevolutions(setting), spring = DrawThreeRevolutions(linear);
    EXPECT_EQ(spring.energyLabel, rotary.energyLabel);
    EXPECT_EQ(spring.volumeMin, rotary.volumeMin);
    EXPECT_EQ(spring.volumeMax, rotary.volumeMax);
    EXPECT_DOUBLE_EQ(spring.pressureMin, rotary.pressureMin);
    EXPECT_DOUBLE_EQ(spring.pressureMax, rotary.pressureMax);
  }
}

}  // namespace
}  // namespace quindara

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
