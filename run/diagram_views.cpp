// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/diagram_views.h"

#include <algorithm>
#include <cmath>

#include "port/catalogue.h"
#include "port/figure_table.h"
#include "port/message_table.h"
#include "port/setting_table.h"
#include "port/translation.h"
#include "render/pv_diagram.h"
#include "run/axis_values_shown.h"
#include "run/data_export.h"
#include "run/simulator.h"
#include "sim/number_format.h"

namespace quindara {
namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kNoShare[] = "\u2013";
constexpr double kPercent = 100;

// The option a group shows as selected, Control::kCount while none is.
Control SelectedOption(const Simulator& sim, OptionGroup group) {
  const Control option = sim.selected[static_cast<size_t>(group)];
  return SettingValueOf(option) != nullptr ? option : Control::kCount;
}

// An option's caption in the language of the moment, empty for none.
std::string CaptionText(Control option) {
  return option == Control::kCount ? "" : CaptionOf(option);
}

std::string Percent(double share) {
  return FormatInteger(static_cast<int64_t>(std::nearbyint(kPercent * share)));
}

std::string Joules(double joules) {
  return std::isfinite(joules) ? FormatInteger(static_cast<int64_t>(std::nearbyint(joules))) : "";
}

std::string KeptEntry(const KeptLoop& k) {
  return FillText(Tr(Message::KeptLoopEntry),
                  {CaptionText(k.temperature), CaptionText(k.membrane), FormatInteger(k.joules)});
}

// The views' texts changed: screen readers are told, once for each change.
void Describe(Simulator& sim) {
  std::string text = ViewsDescription(sim);
  if (text == sim.views.described) return;
  sim.views.described = text;
  sim.win.DescribeDiagramViews(text);
}

void DrawViews(Simulator& sim) {
  const SimState& s = sim.st;
  Surface& pct = sim.win.Pct();
  for (const KeptLoop& k : sim.views.kept) DrawKeptLoop(s, pct, k.segments, k.colour);
  if (sim.views.idealShown) {
    const IdealCycle ideal = IdealCycleOf(s);
    DrawIdealCycle(s, pct, ideal.volumeMin / 2, ideal.volumeMax / 2);
  }
  DrawViewsPanel(s, pct, ViewsPanelLines(sim));
  Describe(sim);
}

// The diagram as its last handler left it, the views over it, the live trace over them, and the
// values on the axes where they are shown.
void RedrawDiagram(Simulator& sim) {
  if (sim.closed) return;
  const SimState& s = sim.st;
  Surface& pct = sim.win.Pct();
  pct.Clear();
  DrawDiagram(s, pct);
  DrawAtmosphericLine(s, pct);
  if (sim.views.picture != DiagramPicture::kCleared) DrawDiagram(s, pct);
  if (sim.views.picture == DiagramPicture::kWithReferenceLines) DrawReferenceLines(s, pct);
  DrawViews(sim);
  for (const TraceSegment& g : sim.views.live) DrawLine(s, pct, g.x1, g.y1, g.x2, g.y2, kBlack);
  RedrawAxisValues(sim);
}

Rgb FreeColour(const std::vector<KeptLoop>& kept) {
  for (const Rgb& c : kKeptLoopColours)
    if (std::none_of(kept.begin(), kept.end(), [&](const KeptLoop& k) { return k.colour == c; }))
      return c;
  return kKeptLoopColours[0];
}

}  // namespace

void TrackTraceSegment(Simulator& sim, bool restarted) {
  DiagramViews& v = sim.views;
  const SimState& s = sim.st;
  const TraceSegment segment{s.TraceX, static_cast<double>(s.TraceY), DiagramX(s.VolTotal),
                             s.PressY};
  if (restarted) {
    v.inProgress.clear();
    v.inProgressWhole = false;
  }
  v.inProgress.push_back(segment);
  v.live.push_back(segment);
  if (v.live.size() > kMaxRedrawnSegments) v.live.pop_front();
}

void EndTrackedRevolution(Simulator& sim, const RevolutionEnergy& energy) {
  DiagramViews& v = sim.views;
  ++v.revolutions;
  if (v.inProgressWhole && energy.known) {
    v.last.segments = std::move(v.inProgress);
    v.last.temperature = SelectedOption(sim, OptionGroup::Temperature);
    v.last.membrane = SelectedOption(sim, OptionGroup::Membrane);
    v.last.joules = energy.joules;
    v.last.area = energy.area;
    v.last.revolution = v.revolutions;
    v.lastKnown = true;
  }
  v.inProgress.clear();
  v.inProgressWhole = true;
  // The real loop's share of the ideal one changes with each revolution's energy.
  if (v.idealShown && !sim.closed) {
    DrawViewsPanel(sim.st, sim.win.Pct(), ViewsPanelLines(sim));
    Describe(sim);
  }
}

void DrawDiagramViews(Simulator& sim, DiagramPicture picture) {
  DiagramViews& v = sim.views;
  v.picture = picture;
  // A Clear starts the live trace again; the loop in progress is no longer whole. The last
  // complete one stays, with the setting it had, to be kept.
  if (picture == DiagramPicture::kCleared) {
    v.live.clear();
    v.inProgress.clear();
    v.inProgressWhole = false;
  }
  if (sim.closed) return;
  DrawViews(sim);
}

void KeepLoop(Simulator& sim) {
  DiagramViews& v = sim.views;
  if (!v.lastKnown) return;
  for (const KeptLoop& k : v.kept)
    if (k.revolution == v.last.revolution) return;
  if (v.kept.size() == kMaxKeptLoops) v.kept.erase(v.kept.begin());
  KeptLoop kept = v.last;
  kept.colour = FreeColour(v.kept);
  v.kept.push_back(std::move(kept));
  RedrawDiagram(sim);
}

void RemoveKeptLoops(Simulator& sim) {
  if (sim.views.kept.empty()) return;
  sim.views.kept.clear();
  RedrawDiagram(sim);
}

void ShowIdealCycle(Simulator& sim, bool shown) {
  if (sim.views.idealShown == shown) return;
  sim.views.idealShown = shown;
  RedrawDiagram(sim);
}

void ToggleIdealCycle(Simulator& sim) { ShowIdealCycle(sim, !sim.views.idealShown); }

void RetellDiagramViews(Simulator& sim) {
  if (sim.views.kept.empty() && !sim.views.idealShown) return;
  RedrawDiagram(sim);
}

void LoopVolumeRange(const SimState& s, double& volumeMin, double& volumeMax) {
  // As UpdateGasModel sums them: the displacer's two sides always hold DisplacerVol between
  // them, and the middle space is a tenth of it plus the membrane chamber, empty at a crank
  // angle of π and full at 0. The crank's steps come within a hundredth of a radian of both,
  // which the rounding to whole cm³ does not see.
  const double dead = 0.1 * s.DisplacerVol;
  volumeMin = s.DisplacerVol + static_cast<double>(RoundTiesToEven(dead));
  volumeMax = s.DisplacerVol + static_cast<double>(RoundTiesToEven(dead + s.MembraneVol));
}

IdealCycle IdealCycleOf(const SimState& s) {
  IdealCycle c;
  LoopVolumeRange(s, c.volumeMin, c.volumeMax);
  // The isotherms are y = −K·T/x with x = V/2; between two of them from Vmin to Vmax the area
  // is K·(THot − TCold)·ln(Vmax/Vmin) twips², and the 10 J square is 500 twips by −AtmY/10.
  constexpr double kSquareJoules = 10;
  const double squareHeight = -s.AtmY / kAtmosphereNcm2;
  const double k = IsothermConstant(s) * kSquareJoules / (kDiagramTwipsPerLitre * squareHeight);
  c.joules = k * (s.THot - s.TCold) * std::log(c.volumeMax / c.volumeMin);
  c.carnot = s.THot > 0 ? 1 - static_cast<double>(s.TCold) / s.THot : 0;
  return c;
}

std::vector<PanelLine> ViewsPanelLines(const Simulator& sim) {
  std::vector<PanelLine> lines;
  if (sim.views.idealShown) {
    const IdealCycle ideal = IdealCycleOf(sim.st);
    const RevolutionEnergy& real = sim.steps.shown.lastRevolution;
    lines.push_back(
        {FillText(Tr(Message::IdealCycleEnergy), {Joules(ideal.joules)}), kIdealCycleColour});
    const bool someIdeal = std::isfinite(ideal.joules) && std::abs(ideal.joules) >= 0.5;
    if (!someIdeal)
      lines.push_back({FillText(Tr(Message::IdealCycleNoShare), {kNoShare}), kWhite, true});
    // As LabE: "calcolo..." from a reset of the count (a setting, an arrow) to the second
    // revolution after it.
    else if (!real.known || sim.st.CycleCount == 0)
      lines.push_back(
          {FillText(Tr(Message::IdealCycleNoShare), {Tr(Message::Calculating)}), kWhite, true});
    else
      lines.push_back({FillText(Tr(Message::IdealCycleShare), {Percent(real.area / ideal.joules)}),
                       kWhite, true});
    lines.push_back({FillText(Tr(Message::CarnotLimit), {Percent(ideal.carnot)}), kWhite, true});
  }
  for (const KeptLoop& k : sim.views.kept) lines.push_back({KeptEntry(k), k.colour});
  return lines;
}

std::string ViewsDescription(const Simulator& sim) {
  std::string out;
  auto joined = [](const std::vector<PanelLine>& lines, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i) {
      if (i > from) text += "; ";
      text += lines[i].text;
    }
    return text;
  };
  const std::vector<PanelLine> lines = ViewsPanelLines(sim);
  const size_t idealLines = sim.views.idealShown ? lines.size() - sim.views.kept.size() : 0;
  if (idealLines > 0)
    out += FillText(Tr(Message::DiagramViewsIdeal), {joined(lines, 0, idealLines)});
  if (!sim.views.kept.empty()) {
    if (!out.empty()) out += ' ';
    out += FillText(Tr(Message::DiagramViewsKept), {joined(lines, idealLines, lines.size())});
  }
  return out;
}

std::string KeptLoopsCsv(const DiagramViews& views) {
  if (views.kept.empty()) return "";
  auto row = [](const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out += CsvSeparator();
      out += CsvField(fields[i]);
    }
    return out + kLineEnd;
  };
  std::string out = kLineEnd;
  out += row({Tr(Message::KeptLoopsCsvNumber), Tr(Message::KeptLoopsCsvTemperature),
              Tr(Message::KeptLoopsCsvMembrane), FigureHeader(Figure::Energy),
              FigureHeader(Figure::LoopArea)});
  int64_t number = 0;
  for (const KeptLoop& k : views.kept)
    out +=
        row({FormatInteger(++number), CaptionText(k.temperature), CaptionText(k.membrane),
             FormatInteger(k.joules), FormatDecimal(k.area, FigureOf(Figure::LoopArea).decimals)});
  return out;
}

}  // namespace quindara
