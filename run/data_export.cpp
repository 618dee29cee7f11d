// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/data_export.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "port/translation.h"
#include "run/phase_captions.h"
#include "sim/number_format.h"

namespace quindara {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kLineEnd[] = "\r\n";
// Beyond this a number is written in the general format rather than digit by digit.
constexpr double kLargestFixed = 1e15;

// The decimal point of the language's numbers, and the fields' separator that goes with it.
char DecimalPoint() { return CurrentLanguageRow().decimalPoint; }
char Separator() { return DecimalPoint() == ',' ? ';' : ','; }

// A field as spreadsheets read it back: quoted, with its quotes doubled, where it holds a
// separator that an import may propose (';', ',' or a tab), a quote or a line break. A number
// with a decimal comma is quoted so: LibreOffice's import dialog proposes the comma as a
// separator too, and would split it; a quoted field is still read as a number there and by
// Excel, which takes the quotes as the field's bounds only.
std::string Field(const std::string& text) {
  if (text.find_first_of(";,\t\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string Number(Figure figure, double value) {
  return FormatDecimal(value, FigureOf(figure).decimals);
}

// The figures of one kind of row, in the order of their columns.
template <typename Column>
std::vector<Figure> Columns(Column column) {
  std::vector<Figure> out;
  for (int c = 0;; ++c) {
    const size_t before = out.size();
    for (const FigureRow& row : FigureTable())
      if (column(row) == c) out.push_back(row.figure);
    if (out.size() == before) return out;
  }
}

const std::vector<Figure>& FrameColumns() {
  static const std::vector<Figure> columns =
      Columns([](const FigureRow& row) { return row.frameColumn; });
  return columns;
}
const std::vector<Figure>& RevolutionColumns() {
  static const std::vector<Figure> columns =
      Columns([](const FigureRow& row) { return row.revolutionColumn; });
  return columns;
}

// A figure's field in a frame's row and in a revolution's.
std::string FrameField(const FrameRecord& f, Figure figure) {
  switch (figure) {
    case Figure::Frame:
      return FormatInteger(f.frame);
    case Figure::CrankAngle:
      return Number(figure, f.crankAngle);
    case Figure::Volume:
      return Number(figure, f.volume);
    case Figure::Pressure:
      return Number(figure, f.pressure);
    case Figure::Phase:
      return f.phase >= 0 ? PhaseCaption(f.phase) : "";
    default:
      return "";
  }
}

std::string RevolutionField(const RevolutionRecord& rev, int64_t revolution, Figure figure) {
  switch (figure) {
    case Figure::Revolution:
      return FormatInteger(revolution);
    case Figure::Frame:
      return FormatInteger(rev.frame);
    case Figure::Energy:
      return FormatInteger(rev.joules);
    case Figure::LoopArea:
      return Number(figure, rev.area);
    default:
      return "";
  }
}

// One row of the file, a field for each column.
template <typename FieldOf>
void AppendRow(std::string& out, const std::vector<Figure>& columns, FieldOf field) {
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += Separator();
    out += Field(field(columns[i]));
  }
  out += kLineEnd;
}

void AppendHeader(std::string& out, const std::vector<Figure>& columns) {
  AppendRow(out, columns, FigureHeader);
}

}  // namespace

std::string FigureHeader(Figure figure) {
  const FigureRow& f = FigureOf(figure);
  std::string header = Translated(f.name);
  if (*f.unit != '\0') header += std::string(" [") + Translated(f.unit) + "]";
  return header;
}

std::string FormatDecimal(double value, int decimals) {
  if (!std::isfinite(value)) return "";
  const double scale = std::pow(10.0, decimals);
  if (std::abs(value) * scale >= kLargestFixed) {
    return FormatGeneral(value, DecimalPoint());
  }
  const auto scaled = static_cast<int64_t>(std::nearbyint(value * scale));
  std::string digits = std::to_string(std::llabs(scaled));
  if (decimals > 0 && static_cast<int>(digits.size()) <= decimals)
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  std::string out = scaled < 0 ? "-" : "";
  if (decimals > 0) {
    const size_t whole = digits.size() - static_cast<size_t>(decimals);
    out += digits.substr(0, whole) + DecimalPoint() + digits.substr(whole);
  } else {
    out += digits;
  }
  return out;
}

std::string DataCsv(const DataRecorder& r) {
  std::string out = kByteOrderMark;
  AppendHeader(out, FrameColumns());
  for (const FrameRecord& f : r.frames)
    AppendRow(out, FrameColumns(), [&](Figure figure) { return FrameField(f, figure); });
  out += kLineEnd;
  AppendHeader(out, RevolutionColumns());
  int64_t revolution = r.droppedRevolutions;
  for (const RevolutionRecord& rev : r.revolutions) {
    ++revolution;
    AppendRow(out, RevolutionColumns(),
              [&](Figure figure) { return RevolutionField(rev, revolution, figure); });
  }
  return out;
}

bool DiagramPointAt(const SimState& s, double pctX, double pctY, double& volume, double& pressure) {
  if (s.AtmY == 0) return false;
  // The inverse of the plot: x = V cm³ / 2 from the origin, y = AtmY at 10 N/cm².
  volume = 2 * (pctX - s.DiagOriginX) / (2 * kDiagramTwipsPerLitre);
  pressure = kAtmosphereNcm2 * (pctY - s.DiagOriginY) / s.AtmY;
  return std::isfinite(volume) && std::isfinite(pressure);
}

std::string PointReadout(double volume, double pressure) {
  const FigureRow& v = FigureOf(Figure::Volume);
  const FigureRow& p = FigureOf(Figure::Pressure);
  return std::string(v.symbol) + " " + FormatDecimal(volume, v.readoutDecimals) + " " +
         Translated(v.unit) + " · " + p.symbol + " " + FormatDecimal(pressure, p.readoutDecimals) +
         " " + Translated(p.unit);
}

}  // namespace quindara
