// SPDX-License-Identifier: GPL-3.0-or-later
// The pressure-volume diagram: axes, scales, calibration square, isotherms, reference
// lines and the trace.
#pragma once

#include "render/primitives.h"
#include "sim/sim_state.h"

namespace quindara {

void DrawDiagram(const SimState& s, Surface& pct);
void DrawIsotherm(const SimState& s, Surface& pct, double t, Rgb colour);
// The constant K of the isotherms y = −K·T/x that DrawIsotherm draws, and the isotherm of
// temperature t at the abscissa x.
double IsothermConstant(const SimState& s);
double IsothermOrdinate(const SimState& s, double t, double x);
// The black line of atmospheric pressure at AtmY.
void DrawAtmosphericLine(const SimState& s, Surface& pct);
// The four grey lines of a temperature setting: the two reference pressures and the volumes
// between which the displacer's air moves at mid-stroke.
void DrawReferenceLines(const SimState& s, Surface& pct);
// The trace's segment from its previous point to the current one.
void DrawTraceSegment(const SimState& s, Surface& pct);

}  // namespace quindara
