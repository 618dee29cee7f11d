// SPDX-License-Identifier: GPL-3.0-or-later
// The data file, from the figures' rows (port/figure_table.h) that say its columns, their
// headers and decimals: CSV as Italian spreadsheets open it (UTF-8 with a byte-order mark, ';'
// between fields, a decimal comma in quotes); and the readout of a point of the diagram.
#pragma once

#include <string>

#include "port/figure_table.h"
#include "run/data_recorder.h"
#include "sim/sim_state.h"

namespace quindara {

// "Volume [dm³]"; the name alone for a figure without unit.
std::string FigureHeader(Figure figure);

// A number with a decimal comma and the given decimals, whatever the C locale; a negative zero
// reads without its sign, and a value that is not finite gives an empty text.
std::string FormatDecimal(double value, int decimals);
// A field as the data file writes it: quoted where it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text);
// The separator between the data file's fields in the language of the moment: ';' beside a
// decimal comma, ',' beside a decimal point.
char CsvSeparator();

// The data file: the frames since the last Clear, one row each (frame, crank angle, volume,
// pressure, phase), then, after an empty line, the revolutions completed since then, each with
// the frame that ended it, its energy as LabE shows it and the loop's area to two decimals.
std::string DataCsv(const DataRecorder& r);

// The volume (dm³) and absolute pressure (N/cm²) of a point of the diagram box, given in twips
// of the box as the diagram plots them; false where AtmY leaves no pressure scale.
bool DiagramPointAt(const SimState& s, double pctX, double pctY, double& volume, double& pressure);
// "V 11,4 dm³ · p 12,3 N/cm²".
std::string PointReadout(double volume, double pressure);

}  // namespace quindara
