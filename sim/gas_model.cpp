#include "sim/gas_model.h"

#include <cmath>

#include "sim/number_format.h"
#include "sim/skip_on_error.h"

namespace quindara {
namespace {

// One atmosphere, in the indicators' unit of pressure.
constexpr double kAtmosphereNPerCm2 = 10.0;
// N·cm per joule.
constexpr double kNcmPerJoule = 100.0;
// The energy is first shown at the second end of revolution after a reset.
constexpr int32_t kFirstShownRevolution = 2;

int32_t RoundToInt32(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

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

void UpdateGasModel(SimState& s, Window& w) {
  const int32_t k = -24 * s.PressScale;

  // Volumes: the displacer splits its box between the cold and the hot side; the middle space
  // is the dead volume plus the membrane chamber, full at crank angle 0 and empty at pi.
  s.VolCold = RoundToInt32(static_cast<double>(s.DispColdStop - s.DispUsed) /
                           (s.DispColdStop - s.DispHotStop) * s.DisplacerVol);
  w.SetCaption(Control::LabVf, FormatInteger(s.VolCold));
  s.VolHot = s.DisplacerVol - s.VolCold;
  s.VolMid = RoundToInt32(0.1 * s.DisplacerVol + (1 + std::cos(s.CrankAngle)) * s.MembraneVol / 2);
  s.VolTotal = s.VolHot + s.VolCold + s.VolMid;

  // Pressure of a fixed mass of air in three isothermal spaces, as a diagram ordinate.
  const double tHotCold = static_cast<double>(s.THot) * s.TCold;
  const double numerator = tHotCold * s.TMean * k;
  const double denominator =
      s.TMean * s.THot * s.VolCold + s.TMean * s.TCold * s.VolHot + tHotCold * s.VolMid;
  AssignQuotient(s.PressY, numerator, denominator);
  AssignQuotient(s.PressRatio, s.PressY, s.AtmY);

  w.SetCaption(Control::Lb1, FormatGeneral(s.VolMid - s.DisplacerVol / 10.0));

  const double gaugePressure = -std::nearbyint(1000 * (1 - s.PressRatio)) / 100;
  const double membraneForce = std::nearbyint(100.0 * s.MembraneArea * gaugePressure) / 100;
  const double membraneStroke =
      (s.CrankRadius / 200) * std::nearbyint(1000 * std::cos(s.CrankAngle)) / 1000;
  const double stepEnergy = StepWork(s, kAtmosphereNPerCm2 * (s.PressRatio - 1));
  w.SetCaption(Control::LabP, FormatGeneral(gaugePressure));
  w.SetCaption(Control::LabF, FormatGeneral(membraneForce));
  w.SetCaption(Control::LabS, FormatGeneral(membraneStroke));
  w.SetCaption(Control::LabEI, FormatGeneral(stepEnergy));
  s.EnergyTurn += stepEnergy;

  s.Torque = (1 - s.PressRatio) * std::cos(s.Crank2Angle + s.PhaseLead) * s.CrankRadius *
             s.MembraneArea / 2.5;
}

void EndRevolution(SimState& s, Window& w) {
  ++s.CycleCount;
  if (s.CycleCount >= kFirstShownRevolution) {
    // Rounded first, so that a sum of -0.3 reads "0".
    w.SetCaption(Control::LabE, FormatInteger(static_cast<int64_t>(std::nearbyint(s.EnergyTurn))));
    w.SetTextColour(Control::LabE, kBlack);
  } else {
    w.SetCaption(Control::LabE, "calcolo...");
    w.SetTextColour(Control::LabE, kRed);
  }
  s.EnergyTurn = 0;
}

}  // namespace quindara
