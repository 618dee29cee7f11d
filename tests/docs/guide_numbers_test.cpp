// SPDX-License-Identifier: GPL-3.0-or-later
// The teachers' guide (docs/guida.md, in English docs/guide.md) quotes figures read off the
// window: the energy of one revolution (the loop's area in 10 J squares, which the program also
// writes into its hidden energy label), the range of the air's volume, of its pressure and of
// the membrane chamber's figure. Each case runs the real window offscreen with the guide's
// setting, draws three revolutions as a run draws them, and checks that both editions of the
// guide say what the program shows.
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

#include "port/command_table.h"
#include "port/control.h"
#include "port/control_table.h"
#include "port/surface.h"
#include "render/pv_diagram.h"
#include "run/frame_loop.h"
#include "run/phase_captions.h"
#include "ui/caption_label.h"
#include "ui/main_window.h"

namespace quindara {
namespace {

// A sentence of the guide as each edition says it.
struct Says {
  const char* it;
  const char* en;
};

// The two editions of the guide, each quoting the same figures in its own words.
struct Guide {
  const char* file;  // in docs/
  const char* Says::*words;
};
constexpr Guide kGuides[] = {{"guida.md", &Says::it}, {"guide.md", &Says::en}};

QString ReadGuide(const Guide& guide) {
  QFile file(QStringLiteral(QUINDARA_DOCS "/") + QString::fromUtf8(guide.file));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << guide.file;
  return QString::fromUtf8(file.readAll());
}

// The guide's text with every run of white space as one blank, so that a quote may cross a
// line break of the source.
const QString& GuideText(const Guide& guide) {
  static const std::vector<QString> texts = [] {
    std::vector<QString> read;
    for (const Guide& g : kGuides)
      read.push_back(ReadGuide(g).replace(QRegularExpression("\\s+"), " "));
    return read;
  }();
  return texts[&guide - kGuides];
}

void ExpectGuidesSay(const Says& says) {
  for (const Guide& guide : kGuides) {
    const char* quote = says.*guide.words;
    EXPECT_TRUE(GuideText(guide).contains(QString::fromUtf8(quote)))
        << guide.file << " does not say: " << quote;
  }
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
    Says quote;
  };
  const std::vector<Case> cases = {
      {{},
       10,
       {"il ciclo occupa circa **una casella: circa 10 J** per giro",
        "the cycle fills about **one square: about 10 J** per revolution"}},
      {{}, 10, {"circa 10 J a 100°C", "about 10 J at 100°C"}},
      {{"OpT(2)"}, 20, {"circa 20 J a 150°C", "about 20 J at 150°C"}},
      {{"OpT(3)"}, 28, {"circa 28 J a 200°C", "about 28 J at 200°C"}},
      {{"OpT(0)"}, 0, {"non racchiude nessuna area: **0 J**", "encloses no area at all: **0 J**"}},
      {{"OpV(0)"},
       10,
       {"| 1 litro | da 11 a 12 dm³ | circa 10 J |",
        "| 1 litro (1 litre) | from 11 to 12 dm³ | about 10 J |"}},
      {{"OpV(1)"},
       20,
       {"| 2 litri | da 11 a 13 dm³ | circa 20 J |",
        "| 2 litri (2 litres) | from 11 to 13 dm³ | about 20 J |"}},
      {{"OpV(2)"},
       29,
       {"| 3 litri | da 11 a 14 dm³ | circa 29 J |",
        "| 3 litri (3 litres) | from 11 to 14 dm³ | about 29 J |"}},
      {{"OpV(3)"},
       46,
       {"| 5 litri | da 11 a 16 dm³ | circa 46 J |",
        "| 5 litri (5 litres) | from 11 to 16 dm³ | about 46 J |"}},
      {{"OpV(3)", "OpT(3)"},
       121,
       {"le caselle sono circa **dodici: circa 121 J** per giro",
        "about **twelve squares: about 121 J** per revolution"}},
      {{"OpV(3)", "OpT(3)"},
       121,
       {"(«5 litri» e «200°») si arriva a circa 121 J",
        "(“5 litri” and “200°”) you reach about 121 J"}},
      {{"OpV(3)", "OpT(2)"},
       86,
       {"| membrana da 5 litri | 0 J | 46 J | 86 J | 121 J |",
        "| 5-litre membrane | 0 J | 46 J | 86 J | 121 J |"}},
      {{"OpV(3)", "OpT(0)"},
       0,
       {"| membrana da 5 litri | 0 J | 46 J | 86 J | 121 J |",
        "| 5-litre membrane | 0 J | 46 J | 86 J | 121 J |"}},
      {{"OpT(2)"},
       20,
       {"| membrana da 1 litro | 0 J | 10 J | 20 J | 28 J |",
        "| 1-litre membrane | 0 J | 10 J | 20 J | 28 J |"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quote.it);
    ExpectGuidesSay(c.quote);
    const Revolution r = DrawThreeRevolutions(c.clicks);
    EXPECT_EQ(r.energyLabel, c.joules);
    EXPECT_EQ(std::nearbyint(r.loopArea), c.joules);
  }
  // "Twelve squares": the loop's area over the 10 J of one square.
  EXPECT_EQ(std::nearbyint(DrawThreeRevolutions({"OpV(3)", "OpT(3)"}).loopArea / 10), 12);
  // The loop runs clockwise, so its p dV is positive: work done.
  ExpectGuidesSay({"Il ciclo gira quindi **in senso orario**", "So the cycle runs **clockwise**"});
  EXPECT_GT(DrawThreeRevolutions({}).loopArea, 0);
}

TEST(Guide, VolumesPressuresAndTheMembraneChamberAreThoseTheWindowShows) {
  struct Case {
    const char* membrane;
    int litres;
    Says quote;
  };
  const std::vector<Case> cases = {
      {"OpV(0)", 1, {"| 1 litro | da 11 a 12 dm³ |", "| 1 litro (1 litre) | from 11 to 12 dm³ |"}},
      {"OpV(1)", 2, {"| 2 litri | da 11 a 13 dm³ |", "| 2 litri (2 litres) | from 11 to 13 dm³ |"}},
      {"OpV(2)", 3, {"| 3 litri | da 11 a 14 dm³ |", "| 3 litri (3 litres) | from 11 to 14 dm³ |"}},
      {"OpV(3)", 5, {"| 5 litri | da 11 a 16 dm³ |", "| 5 litri (5 litres) | from 11 to 16 dm³ |"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quote.it);
    ExpectGuidesSay(c.quote);
    const Revolution r = DrawThreeRevolutions({c.membrane});
    EXPECT_EQ(r.volumeMin, 11000);
    EXPECT_EQ(r.volumeMax, 11000 + 1000 * c.litres);
    EXPECT_EQ(r.chamberMin, 0);
    EXPECT_EQ(r.chamberMax, 1000 * c.litres);
  }
  ExpectGuidesSay({"da 0 a 1000 con «1 litro», fino a 5000 con «5 litri»",
                   "from 0 to 1000 with “1 litro”, up to 5000 with “5 litri”"});

  ExpectGuidesSay(
      {"tra 11 e 12 dm³ e tra circa 9 e circa 11 N/cm², a cavallo della linea atmosferica",
       "between 11 and 12 dm³ and between about 9 and about 11 N/cm², astride the atmospheric "
       "line"});
  const Revolution start = DrawThreeRevolutions({});
  EXPECT_EQ(std::nearbyint(start.pressureMin), 9);
  EXPECT_EQ(std::nearbyint(start.pressureMax), 11);
  EXPECT_LT(start.pressureMin, 10);  // the atmospheric line, 10 N/cm2, cuts the loop
  EXPECT_GT(start.pressureMax, 10);

  ExpectGuidesSay({"I volumi non cambiano (sempre tra 11 e 12 dm³)",
                   "The volumes do not change (always between 11 and 12 dm³)"});
  const Revolution hot = DrawThreeRevolutions({"OpT(3)"});
  EXPECT_EQ(hot.volumeMin, 11000);
  EXPECT_EQ(hot.volumeMax, 12000);
}

TEST(Guide, MovingTheAtmosphericLineChangesTheEnergyAsTheGuideSays) {
  std::vector<const char*> up(5, "BtPp");
  ExpectGuidesSay(
      {"nel primo caso (poco meno di 10 J)", "in the first case (a little under 10 J)"});
  const Revolution start = DrawThreeRevolutions({}), raised = DrawThreeRevolutions(up);
  EXPECT_LT(raised.loopArea, 10);
  EXPECT_GT(raised.loopArea, 9);
  EXPECT_LT(raised.loopArea, start.loopArea);
  std::vector<const char*> down = up;
  down.insert(down.end(), 10, "BtPm");
  ExpectGuidesSay({"e più nel secondo (circa 11 J)", "and more in the second (about 11 J)"});
  const Revolution lowered = DrawThreeRevolutions(down);
  EXPECT_EQ(lowered.energyLabel, 11);
  EXPECT_EQ(std::nearbyint(lowered.loopArea), 11);
  // The loop itself stays where it was: the same volumes and the same ordinates.
  ExpectGuidesSay({"Il ciclo e le isoterme restano esattamente dove erano",
                   "The cycle and the isotherms stay exactly where they were"});
  EXPECT_EQ(raised.volumeMin, start.volumeMin);
  EXPECT_EQ(raised.volumeMax, start.volumeMax);
}

TEST(Guide, TheGreyLinesStandWhereTheGuideSays) {
  // 200°, 1 litro: the vertical pair 3.2 litres apart at 9.9 and 13.1 dm3, the loop between
  // them; the loop's corners beyond the horizontal pair, the atmospheric line midway.
  ExpectGuidesSay({"si contrarrebbero di 10 × 150 / 473, **circa 3,2 litri**",
                   "would contract by 10 × 150 / 473, **about 3.2 litres**"});
  ExpectGuidesSay({"con «1 litro» a 9,9 e a 13,1 dm³", "with “1 litro” at 9.9 and at 13.1 dm³"});
  ExpectGuidesSay({"a 200°C il ciclo resta stretto e alto, ben dentro le due linee verticali",
                   "at 200°C the cycle stays narrow and tall, well inside the two vertical lines"});
  const Revolution hot = DrawThreeRevolutions({"OpT(3)"});
  ASSERT_EQ(hot.greyVolumes.size(), 2u);
  ASSERT_EQ(hot.greyPressures.size(), 2u);
  EXPECT_NEAR((hot.greyVolumes[1] - hot.greyVolumes[0]) / 1000, 3.2, 0.05);
  EXPECT_NEAR(hot.greyVolumes[0] / 1000, 9.9, 0.05);
  EXPECT_NEAR(hot.greyVolumes[1] / 1000, 13.1, 0.05);
  EXPECT_LT(hot.greyVolumes[0], hot.volumeMin - 1000);
  EXPECT_GT(hot.greyVolumes[1], hot.volumeMax + 1000);
  ExpectGuidesSay({"il ciclo sporge dalle linee orizzontali proprio agli angoli",
                   "the cycle juts out of the horizontal lines exactly at the corners"});
  ExpectGuidesSay({"la linea atmosferica sta a metà tra le due",
                   "the atmospheric line lies midway between the two"});
  EXPECT_LT(hot.pressureMin, hot.greyPressures[0]);
  EXPECT_GT(hot.pressureMax, hot.greyPressures[1]);
  EXPECT_NEAR((hot.greyPressures[0] + hot.greyPressures[1]) / 2, 10, 1e-4);

  // 100°, 1 litro: 1.3 litres apart, just outside the loop.
  ExpectGuidesSay(
      {"A 100°C la contrazione sarebbe di circa 1,3 litri e le linee stanno appena fuori",
       "At 100°C the contraction would be about 1.3 litres and the lines stand just outside"});
  const Revolution warm = DrawThreeRevolutions({});
  ASSERT_EQ(warm.greyVolumes.size(), 2u);
  EXPECT_NEAR((warm.greyVolumes[1] - warm.greyVolumes[0]) / 1000, 1.3, 0.05);
  EXPECT_LT(warm.greyVolumes[0], warm.volumeMin);
  EXPECT_GT(warm.greyVolumes[0], warm.volumeMin - 300);
  EXPECT_GT(warm.greyVolumes[1], warm.volumeMax);
  EXPECT_LT(warm.greyVolumes[1], warm.volumeMax + 300);

  // 200°, 5 litri: the vertical pair inside the loop.
  ExpectGuidesSay({"a 200°C le linee verticali cadono dentro il ciclo",
                   "at 200°C the vertical lines fall inside the cycle"});
  const Revolution big = DrawThreeRevolutions({"OpV(3)", "OpT(3)"});
  ASSERT_EQ(big.greyVolumes.size(), 2u);
  EXPECT_GT(big.greyVolumes[0], big.volumeMin);
  EXPECT_LT(big.greyVolumes[1], big.volumeMax);
}

TEST(Guide, TheLinkageLeavesTheLoopAsItIs) {
  ExpectGuidesSay(
      {"cambia il disegno del meccanismo, il ciclo sul diagramma resta lo stesso",
       "changes the drawing of the mechanism, the cycle on the diagram stays the same"});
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

// Every capture of the pattern's first group in the guide's text, in order.
std::vector<QString> AllMatches(const Guide& guide, const char* pattern) {
  std::vector<QString> found;
  QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(GuideText(guide));
  while (it.hasNext()) found.push_back(it.next().captured(1));
  return found;
}

// The guide's outline, one entry a line that shapes it: a heading with its level, a list item,
// a table row with its number of cells.
std::vector<std::string> Outline(const Guide& guide) {
  std::vector<std::string> outline;
  for (const QString& line : ReadGuide(guide).split('\n')) {
    if (line.startsWith('#')) {
      outline.push_back("heading " + std::to_string(line.indexOf(' ')));
    } else if (line.startsWith('|')) {
      outline.push_back("row of " + std::to_string(line.count('|') - 1));
    } else if (line.startsWith("- ")) {
      outline.push_back("item");
    } else if (line.contains(QRegularExpression("^\\d+\\. "))) {
      outline.push_back("numbered item " + line.section('.', 0, 0).toStdString());
    }
  }
  return outline;
}

// The English edition has every chapter, activity, list and table of the Italian one, and
// shows the same pictures, which exist, and links the same prepared pages.
TEST(Guides, TheEnglishEditionHasAllOfTheItalianOne) {
  const Guide& italian = kGuides[0];
  for (const Guide& guide : kGuides) {
    SCOPED_TRACE(guide.file);
    const std::vector<QString> pictures = AllMatches(guide, "!\\[[^\\]]*\\]\\(([^)]+)\\)");
    EXPECT_GE(pictures.size(), 9u);
    for (const QString& picture : pictures) {
      EXPECT_TRUE(picture.startsWith("guida/")) << picture.toStdString();
      EXPECT_TRUE(QFile::exists(QStringLiteral(QUINDARA_DOCS "/") + picture))
          << picture.toStdString();
    }
    EXPECT_EQ(pictures, AllMatches(italian, "!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    const char* pageLink = "\\]\\((\\.\\./\\.\\./quindara/quindara\\.html\\?[^)]*)\\)";
    EXPECT_EQ(AllMatches(guide, pageLink), AllMatches(italian, pageLink));
    EXPECT_EQ(Outline(guide), Outline(italian));
  }
  EXPECT_GE(Outline(italian).size(), 60u);
}

// Both editions name the program's keys and zoom steps as the program has them.
TEST(Guides, KeysAndZoomStepsAreTheProgramsOwn) {
  std::vector<std::string> keys;
  for (const CommandRow& row : CommandTable()) {
    const QString key = QString::fromUtf8(row.key);
    if (row.frontEnds != FrontEnds::Page &&
        key.contains(QRegularExpression("^(Ctrl\\+[A-Z]|F[0-9]+)$")))
      keys.push_back(row.key);
  }
  ASSERT_FALSE(keys.empty());
  std::string steps;
  for (const qreal step : MainWindow::kZoomSteps) {
    if (step <= 1) continue;
    if (!steps.empty()) steps += ", ";
    steps += std::to_string(static_cast<int>(std::lround(step * 100))) + " %";
  }
  EXPECT_EQ(steps.substr(0, 10), "110 %, 125");
  for (const Guide& guide : kGuides) {
    SCOPED_TRACE(guide.file);
    for (const std::string& key : keys)
      EXPECT_TRUE(GuideText(guide).contains(QString::fromStdString(key))) << key;
    EXPECT_TRUE(GuideText(guide).contains(QString::fromStdString(steps))) << steps;
    const int smallest = static_cast<int>(std::lround(MainWindow::kZoomSteps.front() * 100));
    EXPECT_TRUE(GuideText(guide).contains(QString::number(smallest) + " %"));
  }
}

// The pictures show the Italian window, so both editions quote its texts in Italian, as the
// window has them: a control's name in italics, what it shows in quotation marks.
TEST(Guides, QuoteTheItalianWindowsTextsAsItShowsThem) {
  struct Case {
    std::string text;
    bool italics;
  };
  std::vector<Case> cases;
  for (const Control c : {Control::OptR, Control::OptL, Control::Frm1, Control::Frm2, Control::BtGo,
                          Control::BtStop, Control::BtClear, Control::btexit})
    cases.push_back({RowOf(c).text, true});
  for (const Control c : {Control::OpV0, Control::OpV3, Control::OpT0, Control::OpT1, Control::OpT3,
                          Control::Label1, Control::Label17, Control::Label19, Control::Label18,
                          Control::Label16, Control::Label15, Control::Label6, Control::BtStep,
                          Control::BtStepb, Control::BtRel, Control::LabM1, Control::LabM2})
    cases.push_back({RowOf(c).text, false});
  for (int phase = 0; phase < 4; ++phase) cases.push_back({PhaseCaption(phase), false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_FALSE(c.text.empty());
    const std::string text = QString::fromStdString(c.text).simplified().toStdString();
    const std::string it = c.italics ? "*" + text + "*" : "«" + text + "»";
    const std::string en = c.italics ? "*" + text + "*" : "“" + text + "”";
    ExpectGuidesSay({it.c_str(), en.c_str()});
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
