// SPDX-License-Identifier: GPL-3.0-or-later
// The air's state from the mechanism's: volumes, pressure, the figures of the indicators,
// energy and torque.
#pragma once

#include <cstdint>

#include "sim/sim_state.h"

namespace quindara {

// The factor of the pressure formula and of the reference pressures: a pressure as a diagram
// ordinate is this factor times the temperatures over the volumes.
inline int32_t PressureFactor(const SimState& s) { return -24 * s.PressScale; }

// What the indicators of one frame show, rounded as they show it.
struct GasFigures {
  int32_t coldVolume;     // cm³, LabVf
  double chamberVolume;   // cm³ of the membrane chamber, Lb1
  double gaugePressure;   // N/cm², LabP
  double membraneForce;   // N, LabF
  double membraneStroke;  // cm, LabS
  double stepEnergy;      // J, LabEI
};

// One frame of the gas model: volumes, pressure and PressRatio (failed arithmetic skipped),
// the indicators' figures, the accumulation of EnergyTurn, and the Torque.
GasFigures UpdateGasModel(SimState& s);

// The energy of a revolution as the indicator shows it: known from the second revolution after
// a reset of the count, rounded to whole joules; and the sum it rounds, the loop's area.
struct RevolutionEnergy {
  bool known;
  int64_t joules;
  double area = 0;  // J, 0 while not known
};

// Counts the revolution, reads off its energy and starts the sum of the next one.
RevolutionEnergy EndRevolution(SimState& s);

}  // namespace quindara
