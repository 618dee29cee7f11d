// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/gas_model.h"

#include <cmath>

#include "sim/skip_on_error.h"

namespace quindara {
namespace {

// One atmosphere, in the indicators' unit of pressure.
constexpr double kAtmosphereNPerCm2 = 10.0;
// N·cm per joule.
constexpr double kNcmPerJoule = 100.0;
// The energy is first shown at the second end of revolution after a reset.
constexpr int32_t kFirstShownRevolution = 2;

// The work of the air on the membrane since the previous frame drawn, in J: the mean of the two
// frames' gauge pressures times the change of the total volume. Summed over a closed revolution
// this is exactly the area of the loop traced on the diagram. The very first frame has no
// previous one and adds nothing.
double StepWork(SimState& s, double gauge) {
  double work = 0.0;
  if (s.HasPrevFrame)
    work = (s.PrevGauge + gauge) / 2 * (s.VolTotal - s.PrevVolTotal) / kNcmPerJoule;
  s.HasPrevFrame = true;
  s.PrevVolTotal = s.VolTotal;
  s.PrevGauge = gauge;
  return work;
}

}  // namespace

GasFigures UpdateGasModel(SimState& s) {
  const int32_t k = PressureFactor(s);
  GasFigures f{};

  // Volumes: the displacer splits its box between the cold and the hot side; the middle space
  // is the dead volume plus the membrane chamber, full at crank angle 0 and empty at pi.
  s.VolCold = RoundTiesToEven(static_cast<double>(s.DispColdStop - s.DispUsed) /
                              (s.DispColdStop - s.DispHotStop) * s.DisplacerVol);
  f.coldVolume = s.VolCold;
  s.VolHot = s.DisplacerVol - s.VolCold;
  s.VolMid =
      RoundTiesToEven(0.1 * s.DisplacerVol + (1 + std::cos(s.CrankAngle)) * s.MembraneVol / 2);
  s.VolTotal = s.VolHot + s.VolCold + s.VolMid;

  // Pressure of a fixed mass of air in three isothermal spaces, as a diagram ordinate.
  const double tHotCold = static_cast<double>(s.THot) * s.TCold;
  const double numerator = tHotCold * s.TMean * k;
  const double denominator =
      s.TMean * s.THot * s.VolCold + s.TMean * s.TCold * s.VolHot + tHotCold * s.VolMid;
  AssignQuotient(s.PressY, numerator, denominator);
  AssignQuotient(s.PressRatio, s.PressY, s.AtmY);

  f.chamberVolume = s.VolMid - s.DisplacerVol / 10.0;
  f.gaugePressure = -std::nearbyint(1000 * (1 - s.PressRatio)) / 100;
  f.membraneForce = std::nearbyint(100.0 * s.MembraneArea * f.gaugePressure) / 100;
  f.membraneStroke = (s.CrankRadius / 200) * std::nearbyint(1000 * std::cos(s.CrankAngle)) / 1000;
  f.stepEnergy = StepWork(s, kAtmosphereNPerCm2 * (s.PressRatio - 1));
  s.EnergyTurn += f.stepEnergy;

  s.Torque = (1 - s.PressRatio) * std::cos(s.Crank2Angle + s.PhaseLead) * s.CrankRadius *
             s.MembraneArea / 2.5;
  return f;
}

RevolutionEnergy EndRevolution(SimState& s) {
  ++s.CycleCount;
  RevolutionEnergy e{s.CycleCount >= kFirstShownRevolution, 0};
  // Rounded first, so that a sum of -0.3 reads "0".
  if (e.known) {
    e.joules = static_cast<int64_t>(std::nearbyint(s.EnergyTurn));
    e.area = s.EnergyTurn;
  }
  s.EnergyTurn = 0;
  return e;
}

}  // namespace quindara
