// SPDX-License-Identifier: GPL-3.0-or-later
// The data file: it reads back as the frames drawn since the last Clear and the energy LabE
// showed; numbers with a decimal comma whatever the locale; the recording stays bounded.
#include "run/data_export.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "run/dispatch.h"
#include "run/instruments.h"
#include "run/phase_captions.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

using C = Control;

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    out.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return out;
    start = end + separator.size();
  }
}

// The fields of one line as a spreadsheet reads them: a quoted field loses its quotes, and its
// doubled quotes become one.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      out.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ';' && !quoted) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

double Decimal(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v = NAN;
  in >> v;
  return v;
}

TEST(DataExport, DecimalsWithACommaInAnyLocale) {
  // The locale a Qt program sets from the environment must not change the file.
  const char* italian = std::setlocale(LC_NUMERIC, "it_IT.UTF-8");
  struct Row {
    double value;
    int decimals;
    const char* text;
  };
  const Row rows[] = {
      {11.43, 1, "11,4"},    {12345.678, 2, "12345,68"}, {0.007, 3, "0,007"},   {-0.5, 3, "-0,500"},
      {-0.0004, 3, "0,000"}, {-1.25, 1, "-1,2"},         {3, 0, "3"},           {NAN, 2, ""},
      {INFINITY, 1, ""},     {1e20, 3, "1E+20"},         {-2.5e-9, 4, "0,0000"}};
  for (const Row& r : rows) EXPECT_EQ(FormatDecimal(r.value, r.decimals), r.text) << r.value;
  if (italian != nullptr) std::setlocale(LC_NUMERIC, "C");
}

TEST(DataExport, DecimalFieldsAreQuotedSoThatNoCommaSplitsThem) {
  // LibreOffice's import proposes ',' and the tab as separators beside ';': a field that holds
  // one of them, or a quote, is quoted; whole numbers and plain texts are not.
  DataRecorder r;
  r.frames.push_back({7, 3.36431, 11.4, -0.5, 0});
  r.frames.push_back({8, 0.01, 9, NAN, -1});
  r.revolutions.push_back({300, 10, 10.494});
  r.revolutions.push_back({600, -1, -0.5});
  const std::string phase = PhaseCaption(0);
  EXPECT_EQ(DataCsv(r),
            "\xEF\xBB\xBF"
            "Fotogramma;Angolo di manovella [rad];Volume [dm³];Pressione [N/cm²];Fase\r\n"
            "7;\"3,3643\";\"11,400\";\"-0,500\";" +
                phase +
                "\r\n"
                "8;\"0,0100\";\"9,000\";;\r\n"
                "\r\n"
                "Giro;Fotogramma;Energia [J/giro];Area del ciclo [J]\r\n"
                "1;300;10;\"10,49\"\r\n"
                "2;600;-1;\"-0,50\"\r\n");
  EXPECT_EQ(Fields("1;\"2,5\";\"a;b\";\"x \"\"y\"\"\";"),
            std::vector<std::string>({"1", "2,5", "a;b", "x \"y\"", ""}));
}

TEST(DataExport, RevolutionsGiveTheLoopsAreaBesideLabEsWholeJoules) {
  // What LabE shows as 10 J in both: the default setting, and the atmospheric line five
  // presses of ▲ up.
  const struct {
    int upPresses;
    const char* area;
    const char* joules;
  } cases[] = {{0, "10,49", "10"}, {5, "9,82", "10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upPresses);
    Rig rig;
    for (int i = 0; i < c.upPresses; ++i) ControlClicked(rig.sim, C::BtPp);
    ControlClicked(rig.sim, C::BtClear);
    for (int i = 0; i < 700; ++i) rig.win.script.push_back({Ev::Tick});
    rig.win.script.push_back({Ev::Stop});
    ControlClicked(rig.sim, C::BtGo);
    const std::vector<std::string> lines = Split(DataCsv(rig.sim.recorder), "\r\n");
    std::vector<std::string> last;
    for (size_t at = lines.size(); at-- > 0;)
      if (!lines[at].empty()) {
        last = Fields(lines[at]);
        break;
      }
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[2], c.joules);
    EXPECT_EQ(last[2], rig.win.Props(C::LabE).caption);
    EXPECT_EQ(last[3], c.area);
  }
  // The instruments' help names the column beside LabE's line.
  EXPECT_NE(InstrumentsHelp().find(std::string("«") + FigureOf(Figure::LoopArea).name + "»"),
            std::string::npos);
}

struct Drawn {
  int64_t frame;
  int32_t volTotal;
  double pressY;
  std::string phase;
};

TEST(DataExport, FileReadsBackAsTheFramesDrawnSinceClearAndLabE) {
  Rig rig;
  // Frames before the Clear are not in the file.
  for (int i = 0; i < 5; ++i) ControlClicked(rig.sim, C::BtStep);
  std::vector<Drawn> drawn;
  rig.win.onPump = [&] {
    // A frame's wait may take more than one pump.
    if (!drawn.empty() && drawn.back().frame == rig.sim.framesDrawn) return;
    const SimState& s = rig.sim.st;
    drawn.push_back({rig.sim.framesDrawn, s.VolTotal, s.PressY, rig.win.Props(C::LabM0).caption});
  };
  ControlClicked(rig.sim, C::BtClear);
  for (int i = 0; i < 1000; ++i) rig.win.script.push_back({Ev::Tick});
  rig.win.script.push_back({Ev::Stop});
  ControlClicked(rig.sim, C::BtGo);
  ASSERT_EQ(drawn.size(), 1002u);  // Clear's frame, the run's and the one in which Stop came

  const std::string csv = DataCsv(rig.sim.recorder);
  ASSERT_EQ(csv.compare(0, 3, "\xEF\xBB\xBF"), 0);
  const std::vector<std::string> lines = Split(csv.substr(3), "\r\n");
  ASSERT_GT(lines.size(), drawn.size() + 3);
  EXPECT_EQ(lines[0], "Fotogramma;Angolo di manovella [rad];Volume [dm³];Pressione [N/cm²];Fase");
  const SimState& s = rig.sim.st;
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(lines[i + 1]);
    const std::vector<std::string> f = Fields(lines[i + 1]);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], std::to_string(drawn[i].frame));
    EXPECT_NEAR(Decimal(f[2]), drawn[i].volTotal / 1000.0, 1e-9);
    EXPECT_NEAR(Decimal(f[3]), 10 * drawn[i].pressY / s.AtmY, 0.0005);
    EXPECT_EQ(f[4], drawn[i].phase);
  }
  // The last row is the point the diagram's marker stands on.
  const std::vector<std::string> last = Fields(lines[drawn.size()]);
  const ControlProps& sp0 = rig.win.Props(C::Sp0);
  EXPECT_NEAR(Decimal(last[2]), (sp0.left - (s.DiagOriginX - 65)) * 2 / 1000, 0.001);
  EXPECT_NEAR(Decimal(last[3]), 10 * (sp0.top - (s.DiagOriginY - 25)) / s.AtmY, 0.001);
  EXPECT_NEAR(Decimal(last[1]), s.CrankAngle, 0.00005);

  // Then the revolutions: the run's first wrap still reads "calcolo...", so two with energies.
  size_t at = drawn.size() + 1;
  EXPECT_EQ(lines[at++], "");
  EXPECT_EQ(lines[at++], "Giro;Fotogramma;Energia [J/giro];Area del ciclo [J]");
  std::vector<std::vector<std::string>> revolutions;
  for (; at < lines.size() && !lines[at].empty(); ++at) revolutions.push_back(Fields(lines[at]));
  ASSERT_EQ(revolutions.size(), 2u);
  EXPECT_EQ(revolutions[0][0], "1");
  EXPECT_EQ(revolutions[1][0], "2");
  EXPECT_EQ(Decimal(revolutions[1][1]) - Decimal(revolutions[0][1]), 300);
  EXPECT_EQ(revolutions.back()[2], rig.win.Props(C::LabE).caption);
  for (const std::vector<std::string>& rev : revolutions) {
    ASSERT_EQ(rev.size(), 4u);
    EXPECT_EQ(std::nearbyint(Decimal(rev[3])), Decimal(rev[2])) << rev[3];
  }
  EXPECT_EQ(rig.win.Props(C::LabE).colour, kBlack);
}

TEST(DataExport, RecordingKeepsTheNewestRowsWithinItsBound) {
  DataRecorder r;
  SimState s;
  s.AtmY = -3600;
  const int64_t total = static_cast<int64_t>(kMaxRecordedFrames) + 5;
  for (int64_t frame = 1; frame <= total; ++frame) {
    if (frame == 3 || frame == 400) RecordRevolution(r, frame, {true, frame, frame + 0.25});
    RecordFrame(r, frame, s);
  }
  ASSERT_EQ(r.frames.size(), kMaxRecordedFrames);
  EXPECT_EQ(r.frames.front().frame, 6);
  EXPECT_EQ(r.frames.back().frame, total);
  // Every revolution since Clear stays, the one whose frames have gone too.
  ASSERT_EQ(r.revolutions.size(), 2u);
  EXPECT_EQ(r.revolutions.front().frame, 3);
  EXPECT_NE(DataCsv(r).find("\r\n1;3;3;\"3,25\"\r\n2;400;400;\"400,25\"\r\n"), std::string::npos);
  // Beyond their own bound the oldest revolutions go, and the numbers count them.
  for (size_t i = 0; i < kMaxRecordedRevolutions; ++i)
    RecordRevolution(r, total + 1 + static_cast<int64_t>(i), {true, 7, 7.0});
  ASSERT_EQ(r.revolutions.size(), kMaxRecordedRevolutions);
  EXPECT_EQ(r.droppedRevolutions, 2);
  EXPECT_EQ(r.revolutions.front().frame, total + 1);
  EXPECT_NE(DataCsv(r).find("\r\n3;" + std::to_string(total + 1) + ";7;\"7,00\"\r\n"),
            std::string::npos);
  RestartRecording(r);
  EXPECT_TRUE(r.frames.empty());
  EXPECT_TRUE(r.revolutions.empty());
}

TEST(DataExport, PointerReadoutInvertsThePlot) {
  Rig rig;
  const SimState& s = rig.sim.st;
  double volume = 0, pressure = 0;
  ASSERT_TRUE(DiagramPointAt(s, s.DiagOriginX + DiagramX(s.VolTotal), s.DiagOriginY + s.PressY,
                             volume, pressure));
  EXPECT_NEAR(volume, s.VolTotal / 1000.0, 1e-9);
  EXPECT_NEAR(pressure, 10 * s.PressY / s.AtmY, 1e-9);
  // The atmospheric line reads 10 N/cm², the volume axis 0.
  ASSERT_TRUE(DiagramPointAt(s, s.DiagOriginX + 5700, s.DiagOriginY + s.AtmY, volume, pressure));
  EXPECT_DOUBLE_EQ(volume, 11.4);
  EXPECT_DOUBLE_EQ(pressure, 10);
  EXPECT_EQ(PointReadout(11.43, 12.345), "V 11,4 dm³ · p 12,3 N/cm²");
  SimState flat = s;
  flat.AtmY = 0;
  EXPECT_FALSE(DiagramPointAt(flat, 1000, 1000, volume, pressure));
}

}  // namespace
}  // namespace quindara::test
