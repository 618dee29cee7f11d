// SPDX-License-Identifier: GPL-3.0-or-later
// The one state record of the simulator: run flags, crank angles, fixed geometry, the user's
// settings and the values computed frame by frame. Every number starts at 0 and every flag
// false; the start-up sequence fills in the defaults.
#pragma once

#include <cmath>
#include <cstdint>

namespace quindara {

// The number that stands for pi throughout the model: angle step, full turn, phase bounds, arcs.
inline constexpr double kPi = 3.1415;

// Every value stored in an integer field, and every explicit rounding, goes to the nearest
// integer with ties to even (the default rounding mode; std::round would round ties away).
inline int32_t RoundTiesToEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The PV diagram's scale: a litre is 500 twips along the volume axis, so a volume of V cm³ lies
// at the abscissa V/2; one atmosphere, at the ordinate AtmY, counts as 10 N/cm².
inline constexpr double kDiagramTwipsPerLitre = 500;
inline constexpr double kAtmosphereNcm2 = 10;
inline double DiagramX(int32_t volume) { return volume / 2.0; }

struct SimState {
  // Run control and crank angles.
  bool Running = false;
  bool StepOnce = false;
  bool FrameWait = false;
  bool StepBack = false;
  bool Rotary = false;
  int32_t CycleCount = 0;
  double CrankAngle = 0.0;
  double Crank2Angle = 0.0;

  // Fixed geometry and drawing origins, set once by start-up.
  int16_t SlideOffset = 0;
  int32_t FormOriginX = 0;
  int32_t FormOriginY = 0;
  int32_t DiagOriginX = 0;
  int32_t DiagOriginY = 0;
  int32_t GaugeZeroY = 0;
  int32_t CrankX = 0;
  int32_t CrankY = 0;
  double CrankRadius = 0.0;
  double PinRadius = 0.0;
  int32_t DispHotStop = 0;
  int32_t DispColdStop = 0;
  int32_t DisplacerVol = 0;
  int32_t TAmb = 0;
  int32_t TCold = 0;
  int32_t PressScale = 0;
  int32_t StepDivisor = 0;
  double PhaseLead = 0.0;

  // Settings.
  int32_t MembraneVol = 0;
  int32_t MembraneArea = 0;
  int32_t THot = 0;
  double TMean = 0.0;
  int16_t TempIndex = 0;
  double AtmY = 0.0;
  double PressColdY = 0.0;
  double PressHotY = 0.0;

  // Computed while the simulation runs.
  double PinX = 0.0;
  double PinY = 0.0;
  double Pin2X = 0.0;
  int32_t Pin2Y = 0;
  double SlideX = 0.0;
  int32_t SlideY = 0;
  int32_t SlideRel = 0;
  int32_t DispX = 0;
  int32_t DispUsed = 0;
  int32_t VolHot = 0;
  int32_t VolCold = 0;
  int32_t VolMid = 0;
  int32_t VolTotal = 0;
  double PressY = 0.0;
  double PressRatio = 0.0;
  double EnergyTurn = 0.0;
  double Torque = 0.0;
  double TraceX = 0.0;
  int32_t TraceY = 0;

  // The last frame drawn by any entry into the frame loop, for the work of the next step:
  // its total volume (cm³) and its unrounded gauge pressure (N/cm²).
  bool HasPrevFrame = false;
  int32_t PrevVolTotal = 0;
  double PrevGauge = 0.0;
};

// The displacer latch's two counters. Each entry into the frame loop owns a pair, starting at 0.
struct LatchCounters {
  int64_t HotwardSteps = 0;
  int64_t ColdwardSteps = 0;
};

}  // namespace quindara
