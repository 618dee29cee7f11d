// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/defaults.h"

namespace quindara {

void SetStartUpDefaults(SimState& s) {
  s.Rotary = true;
  s.CrankRadius = 350.0;
  s.MembraneVol = 1000;
  s.MembraneArea = 400;
  s.DisplacerVol = 10000;
  s.CrankAngle = -kPi / 13.2;
  s.Crank2Angle = -kPi / 13.2;
  s.PhaseLead = kPi / 18;
  s.Running = false;
  s.StepBack = false;
  s.PinRadius = 50.0;
  // AdvanceCrank turns pi / 150 per frame, so a revolution takes about 300.
  s.StepDivisor = 150;
  // Negative like PressY, whose factor is -24 * PressScale, so PressRatio comes out positive.
  s.AtmY = -4000;
  s.FormOriginX = 0;
  s.FormOriginY = 800;
  s.SlideOffset = 350;
  s.CrankX = 5650;
  s.CrankY = 3000;
  s.DiagOriginX = 300;
  s.DiagOriginY = 7000;
  s.PressScale = 5000;
  // UpdateGasModel divides by the distance between the stops, here 430, so they must differ.
  s.DispHotStop = 1170;
  s.DispColdStop = 1600;
  s.TAmb = 298;
  s.TCold = 323;
}

}  // namespace quindara
