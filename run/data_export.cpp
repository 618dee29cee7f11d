// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/data_export.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "run/phase_captions.h"
#include "sim/number_format.h"

namespace quindara {
namespace {

constexpr std::array<FigureRow, 7> kFigures = {{
    {Figure::Frame, "Fotogramma", "", "", 0, 0},
    {Figure::CrankAngle, "Angolo di manovella", "", "rad", 4, 2},
    {Figure::Volume, "Volume", "V", "dm³", 3, 1},
    {Figure::Pressure, "Pressione", "p", "N/cm²", 3, 1},
    {Figure::Phase, "Fase", "", "", -1, -1},
    {Figure::Revolution, "Giro", "", "", 0, 0},
    {Figure::Energy, "Energia", "E", "J/giro", 0, 0},
}};

constexpr Figure kFrameColumns[] = {Figure::Frame, Figure::CrankAngle, Figure::Volume,
                                    Figure::Pressure, Figure::Phase};
constexpr Figure kRevolutionColumns[] = {Figure::Revolution, Figure::Frame, Figure::Energy};

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kSeparator = ';';
constexpr char kLineEnd[] = "\r\n";
// Beyond this a number is written in the general format rather than digit by digit.
constexpr double kLargestFixed = 1e15;

// A field as spreadsheets read it back: quoted, with its quotes doubled, where it holds the
// separator, a quote or a line break.
std::string Field(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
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

template <size_t N>
void AppendRow(std::string& out, const std::array<std::string, N>& fields) {
  for (size_t i = 0; i < N; ++i) {
    if (i > 0) out += kSeparator;
    out += Field(fields[i]);
  }
  out += kLineEnd;
}

template <size_t N>
void AppendHeader(std::string& out, const Figure (&columns)[N]) {
  std::array<std::string, N> fields;
  for (size_t i = 0; i < N; ++i) fields[i] = FigureHeader(columns[i]);
  AppendRow(out, fields);
}

}  // namespace

const FigureRow& FigureOf(Figure figure) { return kFigures[static_cast<size_t>(figure)]; }

std::string FigureHeader(Figure figure) {
  const FigureRow& f = FigureOf(figure);
  std::string header = f.name;
  if (*f.unit != '\0') header += std::string(" [") + f.unit + "]";
  return header;
}

std::string FormatDecimal(double value, int decimals) {
  if (!std::isfinite(value)) return "";
  const double scale = std::pow(10.0, decimals);
  if (std::abs(value) * scale >= kLargestFixed) {
    std::string general = FormatGeneral(value);
    for (char& c : general)
      if (c == '.') c = ',';
    return general;
  }
  const auto scaled = static_cast<int64_t>(std::nearbyint(value * scale));
  std::string digits = std::to_string(std::llabs(scaled));
  if (decimals > 0 && static_cast<int>(digits.size()) <= decimals)
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  std::string out = scaled < 0 ? "-" : "";
  if (decimals > 0) {
    const size_t whole = digits.size() - static_cast<size_t>(decimals);
    out += digits.substr(0, whole) + "," + digits.substr(whole);
  } else {
    out += digits;
  }
  return out;
}

std::string DataCsv(const DataRecorder& r) {
  std::string out = kByteOrderMark;
  AppendHeader(out, kFrameColumns);
  for (const FrameRecord& f : r.frames) {
    AppendRow<5>(out, {FormatInteger(f.frame), Number(Figure::CrankAngle, f.crankAngle),
                       Number(Figure::Volume, f.volume), Number(Figure::Pressure, f.pressure),
                       f.phase >= 0 ? PhaseCaption(f.phase) : ""});
  }
  out += kLineEnd;
  AppendHeader(out, kRevolutionColumns);
  int64_t revolution = r.droppedRevolutions;
  for (const RevolutionRecord& rev : r.revolutions) {
    AppendRow<3>(
        out, {FormatInteger(++revolution), FormatInteger(rev.frame), FormatInteger(rev.joules)});
  }
  return out;
}

bool DiagramPointAt(const SimState& s, double pctX, double pctY, double& volume, double& pressure) {
  if (s.AtmY == 0) return false;
  // The inverse of the plot: x = V cm³ / 2 from the origin, y = AtmY at 10 N/cm².
  volume = 2 * (pctX - s.DiagOriginX) / 1000;
  pressure = 10 * (pctY - s.DiagOriginY) / s.AtmY;
  return std::isfinite(volume) && std::isfinite(pressure);
}

std::string PointReadout(double volume, double pressure) {
  const FigureRow& v = FigureOf(Figure::Volume);
  const FigureRow& p = FigureOf(Figure::Pressure);
  return std::string(v.symbol) + " " + FormatDecimal(volume, v.readoutDecimals) + " " + v.unit +
         " · " + p.symbol + " " + FormatDecimal(pressure, p.readoutDecimals) + " " + p.unit;
}

}  // namespace quindara
