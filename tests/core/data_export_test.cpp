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
    const std::vector<std::string> f = Split(lines[i + 1], ";");
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], std::to_string(drawn[i].frame));
    EXPECT_NEAR(Decimal(f[2]), drawn[i].volTotal / 1000.0, 1e-9);
    EXPECT_NEAR(Decimal(f[3]), 10 * drawn[i].pressY / s.AtmY, 0.0005);
    EXPECT_EQ(f[4], drawn[i].phase);
  }
  // The last row is the point the diagram's marker stands on.
  const std::vector<std::string> last = Split(lines[drawn.size()], ";");
  const ControlProps& sp0 = rig.win.Props(C::Sp0);
  EXPECT_NEAR(Decimal(last[2]), (sp0.left - (s.DiagOriginX - 65)) * 2 / 1000, 0.001);
  EXPECT_NEAR(Decimal(last[3]), 10 * (sp0.top - (s.DiagOriginY - 25)) / s.AtmY, 0.001);
  EXPECT_NEAR(Decimal(last[1]), s.CrankAngle, 0.00005);

  // Then the revolutions: the run's first wrap still reads "calcolo...", so two with energies.
  size_t at = drawn.size() + 1;
  EXPECT_EQ(lines[at++], "");
  EXPECT_EQ(lines[at++], "Giro;Fotogramma;Energia [J/giro]");
  std::vector<std::vector<std::string>> revolutions;
  for (; at < lines.size() && !lines[at].empty(); ++at)
    revolutions.push_back(Split(lines[at], ";"));
  ASSERT_EQ(revolutions.size(), 2u);
  EXPECT_EQ(revolutions[0][0], "1");
  EXPECT_EQ(revolutions[1][0], "2");
  EXPECT_EQ(Decimal(revolutions[1][1]) - Decimal(revolutions[0][1]), 300);
  EXPECT_EQ(revolutions.back()[2], rig.win.Props(C::LabE).caption);
  EXPECT_EQ(rig.win.Props(C::LabE).colour, kBlack);
}

TEST(DataExport, RecordingKeepsTheNewestRowsWithinItsBound) {
  DataRecorder r;
  SimState s;
  s.AtmY = -3600;
  const int64_t total = static_cast<int64_t>(kMaxRecordedFrames) + 5;
  for (int64_t frame = 1; frame <= total; ++frame) {
    if (frame == 3 || frame == 400) RecordRevolution(r, frame, {true, frame});
    RecordFrame(r, frame, s);
  }
  ASSERT_EQ(r.frames.size(), kMaxRecordedFrames);
  EXPECT_EQ(r.frames.front().frame, 6);
  EXPECT_EQ(r.frames.back().frame, total);
  // Every revolution since Clear stays, the one whose frames have gone too.
  ASSERT_EQ(r.revolutions.size(), 2u);
  EXPECT_EQ(r.revolutions.front().frame, 3);
  EXPECT_NE(DataCsv(r).find("\r\n1;3;3\r\n2;400;400\r\n"), std::string::npos);
  // Beyond their own bound the oldest revolutions go, and the numbers count them.
  for (size_t i = 0; i < kMaxRecordedRevolutions; ++i)
    RecordRevolution(r, total + 1 + static_cast<int64_t>(i), {true, 7});
  ASSERT_EQ(r.revolutions.size(), kMaxRecordedRevolutions);
  EXPECT_EQ(r.droppedRevolutions, 2);
  EXPECT_EQ(r.revolutions.front().frame, total + 1);
  EXPECT_NE(DataCsv(r).find("\r\n3;" + std::to_string(total + 1) + ";7\r\n"), std::string::npos);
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
