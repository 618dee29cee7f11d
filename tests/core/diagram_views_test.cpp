// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram's views: the ideal cycle's area and figures at every setting, kept loops through
// settings and Clear, at most four, their rows in the data file, and a diagram that is the
// default one again once they are gone.
#include "run/diagram_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "port/catalogue.h"
#include "port/setting_table.h"
#include "port/translation.h"
#include "render/axis_values.h"
#include "render/pixel_font.h"
#include "run/axis_values_shown.h"
#include "run/data_export.h"
#include "run/dispatch.h"
#include "run/lesson_commands.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

using C = Control;

// Go for this many ticks, then Stop.
void RunFrames(Rig& rig, int ticks) {
  for (int i = 0; i < ticks; ++i) rig.win.script.push_back({Ev::Tick});
  rig.win.script.push_back({Ev::Stop});
  ControlClicked(rig.sim, C::BtGo);
}

std::vector<Prim> LinesIn(const std::vector<Prim>& prims, Rgb colour) {
  std::vector<Prim> out;
  for (const Prim& p : prims)
    if (p.op == "line" && p.colour == colour) out.push_back(p);
  return out;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Percent(double share) {
  return std::to_string(static_cast<long long>(std::nearbyint(100 * share)));
}

// Twips of the diagram box as the recording has them: the diagram's origin is (300, 7000).
constexpr double kOriginX = 300, kOriginY = 7000;

// Every temperature with every membrane: the ideal cycle's isotherms close an area that is
// k·(THot − TCold)·ln(Vmax/Vmin), from the isotherms' constant 12 · 5000 on the 10 J square's
// scale, between the smallest and the largest volume the live loop reaches; its panel says so,
// with the real loop's share and the Carnot limit, and lies left of every loop.
TEST(DiagramViews, IdealCycleAtEverySettingIsTheFormulasArea) {
  const SettingRow& temperatures = RowOf(Setting::Temperature);
  const SettingRow& membranes = RowOf(Setting::Membrane);
  for (size_t t = 0; t < temperatures.valueCount; ++t) {
    for (size_t m = 0; m < membranes.valueCount; ++m) {
      const SettingValue& temperature = temperatures.values[t];
      const SettingValue& membrane = membranes.values[m];
      SCOPED_TRACE(std::string(temperature.caption) + " " + membrane.caption);
      Rig rig;
      ControlClicked(rig.sim, membrane.control);
      ControlClicked(rig.sim, temperature.control);
      // Three revolutions: the real loop's energy is known, and its volumes seen.
      double vMin = std::numeric_limits<double>::max(), vMax = 0;
      rig.win.onPump = [&] {
        vMin = std::min<double>(vMin, rig.sim.st.VolTotal);
        vMax = std::max<double>(vMax, rig.sim.st.VolTotal);
      };
      RunFrames(rig, 900);
      rig.win.onPump = nullptr;
      EXPECT_EQ(vMin, 11000);
      EXPECT_EQ(vMax, 11000 + membrane.model);
      const size_t before = rig.win.pct.calls.size();
      RunCommand(rig.sim, Command::IdealCycle);
      const std::vector<Prim> drawn(rig.win.pct.calls.begin() + static_cast<long>(before),
                                    rig.win.pct.calls.end());
      // The panel's ground, and the cycle's lines beyond it (its swatch is in the panel).
      double panelRight = 0;
      for (const Prim& p : LinesIn(drawn, kWhite))
        panelRight = std::max({panelRight, double(p.args[0]), double(p.args[2])});
      EXPECT_GT(panelRight, 0);
      std::vector<Prim> ideal;
      for (const Prim& p : LinesIn(drawn, kIdealCycleColour))
        if (p.args[0] > panelRight) ideal.push_back(p);
      ASSERT_FALSE(ideal.empty());

      // The closed path's area by the shoelace formula, in twips², then in joules.
      // The hot isotherm's segments come first, then as many of the cold one's, each left to
      // right, then the verticals; the path goes back along the cold one.
      size_t curved = 0;
      for (const Prim& p : ideal) curved += p.args[0] != p.args[2];
      double area = 0, left = 1e9, right = -1e9;
      size_t n = 0;
      for (const Prim& p : ideal) {
        const double x1 = p.args[0] - kOriginX, y1 = p.args[1] - kOriginY;
        const double x2 = p.args[2] - kOriginX, y2 = p.args[3] - kOriginY;
        left = std::min({left, x1, x2});
        right = std::max({right, x1, x2});
        if (x1 == x2) continue;
        const bool cold = n++ >= curved / 2;
        area += (cold ? -1 : 1) * (x2 - x1) * (y1 + y2) / 2;
      }
      EXPECT_NEAR(left * 2, vMin, 0.01);
      EXPECT_NEAR(right * 2, vMax, 0.01);
      const double squareHeight = -rig.sim.st.AtmY / 10;
      const double joules = -area * 10 / (500 * squareHeight);
      const double k = 60000.0 * 10 / (500 * squareHeight);
      const double formula = k * (temperature.model - 323) * std::log(vMax / vMin);
      EXPECT_NEAR(joules, formula, 0.005 + 1e-4 * formula);

      const std::string said = ViewsDescription(rig.sim);
      EXPECT_TRUE(Contains(
          said, FillText(Text(Message::IdealCycleEnergy), {std::to_string(std::lround(formula))})))
          << said;
      EXPECT_TRUE(Contains(
          said, FillText(Text(Message::CarnotLimit), {Percent(1 - 323.0 / temperature.model)})))
          << said;
      const RevolutionEnergy& real = rig.sim.steps.shown.lastRevolution;
      ASSERT_TRUE(real.known);
      if (temperature.model == 323)
        EXPECT_TRUE(Contains(said, FillText(Text(Message::IdealCycleNoShare), {"–"}))) << said;
      else
        EXPECT_TRUE(Contains(
            said, FillText(Text(Message::IdealCycleShare), {Percent(real.area / formula)})))
            << said;
      for (const PanelLine& line : ViewsPanelLines(rig.sim))
        EXPECT_TRUE(PixelTextDrawable(line.text)) << line.text;

      // The panel lies left of both the ideal cycle and the live loop.
      EXPECT_LT(panelRight - kOriginX, vMin / 2);

      // Another setting: the real loop's share waits, as LabE does, for a whole revolution.
      ControlClicked(rig.sim, temperature.control == C::OpT2 ? C::OpT3 : C::OpT2);
      EXPECT_TRUE(Contains(ViewsDescription(rig.sim), FillText(Text(Message::IdealCycleNoShare),
                                                               {Text(Message::Calculating)})))
          << ViewsDescription(rig.sim);
    }
  }
}

// What a kept loop is drawn with: its colour's lines since the diagram was last cleared.
size_t KeptLinesShown(Rig& rig, Rgb colour) {
  return LinesIn(rig.win.pct.SinceLastClear(), colour).size();
}

TEST(DiagramViews, KeptLoopsSurviveSettingsAndClearUntilRemoved) {
  Rig rig;
  // Nothing whole to keep yet: the keep draws nothing.
  const size_t callsBefore = rig.win.pct.calls.size();
  KeepLoop(rig.sim);
  EXPECT_TRUE(rig.sim.views.kept.empty());
  EXPECT_EQ(rig.win.pct.calls.size(), callsBefore);

  RunFrames(rig, 700);
  const std::string labE = rig.win.Props(C::LabE).caption;
  RunCommand(rig.sim, Command::KeepLoop);
  ASSERT_EQ(rig.sim.views.kept.size(), 1u);
  const KeptLoop& kept = rig.sim.views.kept[0];
  EXPECT_EQ(kept.colour, kKeptLoopColours[0]);
  EXPECT_EQ(std::to_string(kept.joules), labE);
  // A whole revolution: its segments close the loop.
  EXPECT_GE(kept.segments.size(), 299u);
  EXPECT_NEAR(kept.segments.front().x1, kept.segments.back().x2, 1e-9);
  const std::string entry = "100° · 1 litro · " + labE + " J";
  EXPECT_TRUE(Contains(ViewsDescription(rig.sim), entry));

  // Kept behind the live trace: its lines come before the trace's in the picture drawn anew.
  const std::vector<Prim> picture = rig.win.pct.SinceLastClear();
  const auto firstKept = std::find_if(picture.begin(), picture.end(), [](const Prim& p) {
    return p.op == "line" && p.colour == kKeptLoopColours[0];
  });
  const auto lastTrace = std::find_if(picture.rbegin(), picture.rend(), [](const Prim& p) {
    return p.op == "line" && p.colour == kBlack;
  });
  ASSERT_NE(firstKept, picture.end());
  EXPECT_LT(firstKept - picture.begin(), picture.rend() - lastTrace - 1);

  // Through a setting, the membrane, the arrows and Clear, and a run after them.
  for (Control c : {C::OpT3, C::OpV2, C::BtPp, C::BtClear}) {
    SCOPED_TRACE(ControlName(c));
    ControlClicked(rig.sim, c);
    EXPECT_GE(KeptLinesShown(rig, kept.colour), kept.segments.size());
  }
  RunFrames(rig, 50);
  EXPECT_GE(KeptLinesShown(rig, kept.colour), kept.segments.size());
  EXPECT_TRUE(Contains(ViewsDescription(rig.sim), entry));

  RunCommand(rig.sim, Command::RemoveKeptLoops);
  EXPECT_TRUE(rig.sim.views.kept.empty());
  EXPECT_EQ(KeptLinesShown(rig, kept.colour), 0u);
  EXPECT_EQ(ViewsDescription(rig.sim), "");
  ControlClicked(rig.sim, C::BtClear);
  EXPECT_EQ(KeptLinesShown(rig, kKeptLoopColours[0]), 0u);
}

TEST(DiagramViews, AtMostFourKeptLoopsEachInItsOwnColour) {
  Rig rig;
  RunFrames(rig, 600);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    RunFrames(rig, 300);
    KeepLoop(rig.sim);
    // The same loop is not kept twice.
    KeepLoop(rig.sim);
    const std::vector<KeptLoop>& kept = rig.sim.views.kept;
    ASSERT_EQ(kept.size(), std::min<size_t>(i + 1, kMaxKeptLoops));
    for (size_t a = 0; a < kept.size(); ++a)
      for (size_t b = a + 1; b < kept.size(); ++b) EXPECT_FALSE(kept[a].colour == kept[b].colour);
    // The newest last: a fifth took the oldest's place.
    EXPECT_EQ(kept.back().revolution, rig.sim.views.last.revolution);
    EXPECT_EQ(ViewsPanelLines(rig.sim).size(), kept.size());
  }
}

TEST(DiagramViews, DataFileHasARowForEachKeptLoop) {
  Rig rig;
  RunFrames(rig, 700);
  const std::string plain = RunCommand(rig.sim, Command::SaveData).data;
  EXPECT_EQ(plain, DataCsv(rig.sim.recorder));

  KeepLoop(rig.sim);
  ControlClicked(rig.sim, C::OpT3);
  RunFrames(rig, 700);
  KeepLoop(rig.sim);
  ASSERT_EQ(rig.sim.views.kept.size(), 2u);
  const std::string csv = RunCommand(rig.sim, Command::SaveData).data;
  const std::string head = DataCsv(rig.sim.recorder);
  ASSERT_EQ(csv.compare(0, head.size(), head), 0);
  std::vector<std::string> lines;
  for (size_t at = head.size(); at < csv.size();) {
    const size_t end = csv.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(csv.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Ciclo tenuto;Temperatura;Membrana;Energia [J/giro];Area del ciclo [J]");
  const char* temperatures[] = {"100°", "200°"};
  for (size_t i = 0; i < 2; ++i) {
    const KeptLoop& k = rig.sim.views.kept[i];
    std::string area = std::to_string(std::lround(k.area * 100));
    area.insert(area.size() - 2, ",");
    EXPECT_EQ(lines[2 + i], std::to_string(i + 1) + ";" + temperatures[i] + ";1 litro;" +
                                std::to_string(k.joules) + ";\"" + area + "\"");
  }
}

// The legend's and the panel's words, what screen readers hear and the data file's rows follow
// the language of the moment, its captions and its numbers' separator; the pseudo-language's
// accented letters are all drawn as letters.
TEST(DiagramViews, TheirTextsAreInTheLanguageOfTheMoment) {
  struct ItalianAgain {
    ~ItalianAgain() { SetLanguage(Language::Italian); }
  } italianAgain;
  Rig rig;
  RunFrames(rig, 700);
  KeepLoop(rig.sim);
  ToggleIdealCycle(rig.sim);
  RunFrames(rig, 310);
  const std::vector<PanelLine> italian = ViewsPanelLines(rig.sim);
  const std::string italianSaid = ViewsDescription(rig.sim);
  const std::string italianCsv = KeptLoopsCsv(rig.sim.views);
  ASSERT_EQ(italian.size(), 4u);

  SetLanguage(Language::Pseudo);
  const std::vector<PanelLine> pseudo = ViewsPanelLines(rig.sim);
  ASSERT_EQ(pseudo.size(), italian.size());
  for (size_t i = 0; i < pseudo.size(); ++i) {
    EXPECT_NE(pseudo[i].text, italian[i].text);
    EXPECT_TRUE(PixelTextDrawable(pseudo[i].text)) << pseudo[i].text;
  }
  EXPECT_TRUE(Contains(pseudo.back().text, CaptionOf(C::OpV0))) << pseudo.back().text;
  EXPECT_NE(ViewsDescription(rig.sim), italianSaid);
  const std::string pseudoCsv = KeptLoopsCsv(rig.sim.views);
  EXPECT_TRUE(Contains(pseudoCsv, Tr(Message::KeptLoopsCsvMembrane))) << pseudoCsv;
  EXPECT_FALSE(Contains(pseudoCsv, Text(Message::KeptLoopsCsvMembrane))) << pseudoCsv;

  SetLanguage(Language::English);
  const KeptLoop& k = rig.sim.views.kept[0];
  std::string area = std::to_string(std::lround(k.area * 100));
  area.insert(area.size() - 2, ".");
  EXPECT_TRUE(Contains(KeptLoopsCsv(rig.sim.views),
                       "\r\n1," + std::string(CaptionOf(C::OpT1)) + "," + CaptionOf(C::OpV0) + "," +
                           std::to_string(k.joules) + "," + area + "\r\n"))
      << KeptLoopsCsv(rig.sim.views);
}

// The pixels of a text as the pixel font sets them, each run of a row as (left, row, length).
std::vector<std::vector<int>> Ink(const std::string& text) {
  RecordingSurface surface("Pct");
  const SimState s;
  DrawPixelText(s, surface, 0, 10, text, kBlack);
  std::vector<std::vector<int>> runs;
  for (const Prim& p : surface.SinceLastClear()) {
    if (p.op != "line") continue;
    const int left = static_cast<int>(std::lround((p.args[0] + s.DiagOriginX) / kTwipsPerPixel));
    const int row = static_cast<int>(std::floor((p.args[1] + s.DiagOriginY) / kTwipsPerPixel));
    const int right = static_cast<int>(std::floor((p.args[2] + s.DiagOriginX) / kTwipsPerPixel));
    runs.push_back({left, row, right - left + 1});
  }
  std::sort(runs.begin(), runs.end());
  return runs;
}

bool Within(const std::vector<std::vector<int>>& part, const std::vector<std::vector<int>>& all) {
  return std::all_of(part.begin(), part.end(), [&](const std::vector<int>& run) {
    return std::find(all.begin(), all.end(), run) != all.end();
  });
}

// A letter of another language that the font has no glyph of is its base letter with its mark
// (an i without its dot), drawable; anything else, a malformed byte too, is a box a glyph wide
// and seven rows high, so that a missing glyph is seen and never breaks the text.
TEST(DiagramViews, PixelFontDrawsAccentedLettersFromTheirBaseAndTheRestAsABox) {
  struct Composed {
    const char* letter;
    const char* base;
  };
  const Composed composed[] = {{"é", "e"}, {"è", "e"}, {"à", "a"}, {"ü", "u"}, {"ö", "o"},
                               {"č", "c"}, {"š", "s"}, {"ž", "z"}, {"ç", "c"}, {"ñ", "n"},
                               {"È", "E"}, {"Ü", "U"}, {"Š", "S"}, {"ì", "i"}};
  for (const Composed& c : composed) {
    SCOPED_TRACE(c.letter);
    EXPECT_TRUE(PixelTextDrawable(c.letter));
    const auto letter = Ink(c.letter), base = Ink(c.base);
    EXPECT_GT(letter.size(), std::string(c.base) == "i" ? base.size() - 1 : base.size());
    std::vector<std::vector<int>> body = base;
    if (std::string(c.base) == "i")  // without its dot, the topmost run
      body.erase(std::min_element(body.begin(), body.end(),
                                  [](const auto& a, const auto& b) { return a[1] < b[1]; }));
    EXPECT_TRUE(Within(body, letter));
    for (const auto& run : letter) {
      EXPECT_GE(run[0], 0);
      EXPECT_LE(run[0] + run[2], kGlyphAdvance - 1);
    }
  }
  const auto box = Ink("\u20AC");  // the euro sign
  ASSERT_FALSE(box.empty());
  int top = box.front()[1], bottom = top, left = box.front()[0], right = left;
  for (const auto& run : box) {
    top = std::min(top, run[1]);
    bottom = std::max(bottom, run[1]);
    left = std::min(left, run[0]);
    right = std::max(right, run[0] + run[2] - 1);
  }
  EXPECT_EQ(bottom - top + 1, 7);
  EXPECT_EQ(right - left + 1, kGlyphAdvance - 1);
  for (const char* other : {"\u00DF", "\u0142", "\xC3", "\x80"}) {
    EXPECT_FALSE(PixelTextDrawable(other)) << other;
    EXPECT_EQ(Ink(other), box) << other;
  }
  // Beside other letters each keeps its own place.
  EXPECT_EQ(PixelTextWidth("a\u20ACb"), 3 * kGlyphAdvance);
  const auto row = Ink("a\u20ACb");
  EXPECT_TRUE(Within(Ink("a"), row));
}

// The views draw the diagram again: the values on the axes, when shown, are drawn again with it,
// whichever view changes.
TEST(DiagramViews, TheValuesOnTheAxesStayThroughEveryView) {
  Rig rig;
  RunFrames(rig, 700);
  ShowAxisValues(rig.sim, true);
  RecordingSurface values("Pct");
  DrawAxisValues(rig.sim.st, values, rig.sim.axisValuesDrawn, false);
  const std::vector<Prim> expected = values.SinceLastClear();
  ASSERT_FALSE(expected.empty());
  const std::pair<const char*, void (*)(Simulator&)> changes[] = {
      {"keep", KeepLoop},
      {"ideal", ToggleIdealCycle},
      {"remove", RemoveKeptLoops},
      {"ideal again", ToggleIdealCycle}};
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const int clears = rig.win.pct.clears;
    change(rig.sim);
    EXPECT_GT(rig.win.pct.clears, clears);
    const std::vector<Prim> drawn = rig.win.pct.SinceLastClear();
    for (const Prim& p : expected)
      EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const Prim& d) {
        return d.op == p.op && d.args == p.args && d.colour == p.colour;
      }));
  }
}

// Shown and hidden again, the views leave the diagram as the default one draws it.
TEST(DiagramViews, GoneAgainTheDiagramIsTheDefaultOne) {
  Rig plain, viewed;
  for (Rig* rig : {&plain, &viewed}) RunFrames(*rig, 700);
  KeepLoop(viewed.sim);
  ToggleIdealCycle(viewed.sim);
  ControlClicked(viewed.sim, C::OpT2);
  ToggleIdealCycle(viewed.sim);
  RemoveKeptLoops(viewed.sim);
  ControlClicked(plain.sim, C::OpT2);
  for (Rig* rig : {&plain, &viewed}) {
    ControlClicked(rig->sim, C::BtClear);
    RunFrames(*rig, 20);
  }
  const std::vector<Prim> a = plain.win.pct.SinceLastClear(), b = viewed.win.pct.SinceLastClear();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].op, b[i].op) << i;
    EXPECT_EQ(a[i].args, b[i].args) << i;
    EXPECT_TRUE(a[i].colour == b[i].colour) << i;
  }
}

}  // namespace
}  // namespace quindara::test
