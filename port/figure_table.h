// SPDX-License-Identifier: GPL-3.0-or-later
// The figures the program shows or exports, one row each, as plain data that the data file,
// the pointer's readout, the instruments' captions, their help and what screen readers say of
// them all read: name, unit, decimals, the columns of the data file, the control that shows the
// value and the one that captions it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "port/control.h"

namespace quindara {

enum class Figure {
  Frame,
  CrankAngle,
  Volume,
  Pressure,
  Phase,
  Revolution,
  Energy,
  StepEnergy,
  GaugePressure,
  Force,
  Stroke,
  ColdVolume,
  Torque,
  MembraneVolume,
  LoopArea,
};
inline constexpr size_t kFigureCount = 15;

inline constexpr int kNoColumn = -1;
inline constexpr int kText = -1;

struct FigureRow {
  Figure figure;
  const char* name;    // the data file's column header
  const char* symbol;  // in the readout: "V", "p"; empty where it has none
  const char* unit;    // in the file and the readout; empty for a plain number or a text
  int decimals;        // in the file; kText for a text
  int readoutDecimals;
  int frameColumn;       // its column in the rows of frames, or kNoColumn
  int revolutionColumn;  // its column in the rows of revolutions, or kNoColumn
  // The control that shows the value, what a screen reader hears after the value (its unit)
  // and of it; the control's own name where the value is a picture.
  Control shownBy;
  const char* shownName;
  const char* shownUnit;
  const char* description;
  // The label beside it, its caption and what a screen reader hears of it.
  Control captionedBy;
  const char* caption;
  const char* captionDescription;
  // The instruments' help: its head (the caption the window shows) and what it means; no head,
  // not in the help.
  const char* helpHead;
  const char* meaning;
};

namespace figure_rows {
using C = Control;
inline constexpr Control kNone = Control::kCount;

// clang-format off
inline constexpr std::array<FigureRow, kFigureCount> kRows = {{
    {Figure::Frame, "Fotogramma", "", "", 0, 0, 0, 1,
     kNone, nullptr, nullptr, "", kNone, "", "", nullptr, ""},
    {Figure::CrankAngle, "Angolo di manovella", "", "rad", 4, 2, 1, kNoColumn,
     kNone, nullptr, nullptr, "", kNone, "", "", nullptr, ""},
    {Figure::Volume, "Volume", "V", "dm³", 3, 1, 2, kNoColumn,
     kNone, nullptr, nullptr, "", kNone, "", "", nullptr, ""},
    {Figure::Pressure, "Pressione", "p", "N/cm²", 3, 1, 3, kNoColumn,
     kNone, nullptr, nullptr, "", kNone, "", "", nullptr, ""},
    {Figure::Phase, "Fase", "", "", kText, kText, 4, kNoColumn,
     kNone, nullptr, nullptr, "", kNone, "", "", nullptr, ""},
    {Figure::Revolution, "Giro", "", "", 0, 0, kNoColumn, 0,
     kNone, nullptr, nullptr, "", kNone, "", "", nullptr, ""},
    {Figure::Energy, "Energia", "E", "J/giro", 0, 0, kNoColumn, 2,
     C::LabE, nullptr, nullptr,
     "Energia per giro, in joule: l'area del ciclo; «calcolo...» finché il primo giro completo "
     "dopo un cambiamento non è finito",
     C::Label17, "E :  [J/giro]", "Energia per giro, in joule per giro",
     "E :  [J/giro]",
     "energia di un giro, l'area del ciclo (\"calcolo...\" finché il giro dopo un cambiamento "
     "non è completo), in J; il file dei dati (Ctrl+E) la dà anche con due decimali, nella "
     "colonna «Area del ciclo»"},
    {Figure::StepEnergy, "Energia del passo", "dE", "J", 0, 0, kNoColumn, kNoColumn,
     C::LabEI, nullptr, " J", "Energia del passo, in joule",
     C::Label19, "dE: [J]", "Energia del passo, in joule",
     "dE: [J]", "energia del passo: corsa per forza, in J"},
    {Figure::GaugePressure, "Pressione relativa", "p", "N/cm²", 0, 0, kNoColumn, kNoColumn,
     C::LabP, nullptr, " N/cm²",
     "Pressione relativa, sopra quella atmosferica, in newton per centimetro quadrato",
     C::Label15, "p:   [N / cm2]", "Pressione relativa, in newton per centimetro quadrato",
     "p:   [N / cm2]", "pressione relativa, sopra quella atmosferica, in N/cm²"},
    {Figure::Force, "Forza", "f", "N", 0, 0, kNoColumn, kNoColumn,
     C::LabF, nullptr, " N", "Forza sulla membrana, in newton",
     C::Label16, "f:    [N]", "Forza sulla membrana, in newton",
     "f:    [N]", "forza sulla membrana, in N"},
    {Figure::Stroke, "Corsa", "ds", "cm", 0, 0, kNoColumn, kNoColumn,
     C::LabS, nullptr, " cm", "Posizione della membrana dalla metà corsa, in centimetri",
     C::Label18, "ds: [cm]", "Corsa della membrana, in centimetri",
     "ds: [cm]", "posizione della membrana dalla metà corsa, in cm"},
    {Figure::ColdVolume, "Volume dal lato freddo", "", "cm³", 0, 0, kNoColumn, kNoColumn,
     C::LabVf, nullptr, " cm³", "Volume dell'aria dal lato freddo, in centimetri cubi",
     kNone, "", "",
     "(senza etichetta)", "volume dell'aria dal lato freddo, in cm³"},
    {Figure::Torque, "Coppia", "", "Nm", 0, 0, kNoColumn, kNoColumn,
     C::PcC, "Coppia", nullptr, "Indicatore della coppia sulla manovella",
     C::Label6, "Coppia [Nm]", "Scala della coppia sulla manovella, nelle unità del modello",
     "Coppia [Nm]",
     "indicatore semplice della coppia sulla manovella, nelle unità della scala (non in N·m): "
     "la barra rossa si sposta dallo 0"},
    {Figure::MembraneVolume, "Volume della camera della membrana", "", "cm³", 0, 0, kNoColumn,
     kNoColumn,
     C::Lb1, nullptr, " cm³", "Volume attuale della camera della membrana, in centimetri cubi",
     kNone, "", "", nullptr, ""},
    // The energy of a revolution before LabE rounds it, beside it in the data file: what the
    // whole joules hide (10,49 and 9,82 both read 10).
    {Figure::LoopArea, "Area del ciclo", "", "J", 2, 2, kNoColumn, 3,
     kNone, nullptr, nullptr, "", kNone, "", "", nullptr, ""},
}};
// clang-format on
}  // namespace figure_rows

inline constexpr const std::array<FigureRow, kFigureCount>& FigureTable() {
  return figure_rows::kRows;
}
inline constexpr const FigureRow& FigureOf(Figure figure) {
  return figure_rows::kRows[static_cast<size_t>(figure)];
}

// The row whose caption a label shows, or nullptr.
// Whether the instruments' help heads the figure's line with the caption the window shows.
inline constexpr bool HelpHeadIsCaption(const FigureRow& row) {
  return row.helpHead != nullptr && row.caption != nullptr &&
         std::string_view(row.helpHead) == row.caption;
}

inline constexpr const FigureRow* FigureCaptionedBy(Control control) {
  for (const FigureRow& row : figure_rows::kRows)
    if (row.captionedBy == control) return &row;
  return nullptr;
}

}  // namespace quindara
