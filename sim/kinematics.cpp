// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/kinematics.h"

#include <cmath>

namespace quindara {
namespace {

// The slider position that the latch thresholds are measured from.
constexpr int32_t kLatchBase = 1400;
// Added to SlideOffset: with the pin above the centre, a SlideRel at or below the first starts the
// carry toward the cold wall; with the pin below, a SlideRel above the second starts the carry
// back.
constexpr int16_t kColdwardCarryAtOrBelow = 1400;
constexpr int16_t kHotwardCarryAbove = 1930;
// The panel moves this far per frame while it is carried.
constexpr int64_t kDisplacerStep = 30;

}  // namespace

void ComputeCrankPins(SimState& s) {
  s.PinX = s.CrankX + s.CrankRadius * std::cos(s.CrankAngle);
  s.PinY = s.CrankY - s.CrankRadius * std::sin(s.CrankAngle);
  s.Pin2X = s.CrankX + s.CrankRadius * std::cos(s.Crank2Angle);
  s.Pin2Y = RoundTiesToEven(s.CrankY - s.CrankRadius * std::sin(s.Crank2Angle));
}

bool AdvanceCrank(SimState& s) {
  const double step = kPi / s.StepDivisor;
  if (s.StepBack) {
    s.CrankAngle -= step;
    s.Crank2Angle -= step;
  } else {
    s.CrankAngle += step;
    s.Crank2Angle += step;
  }
  const double fullTurn = 2 * kPi;
  bool wrapped = false;
  if (s.CrankAngle > fullTurn) {
    s.CrankAngle -= fullTurn;
    wrapped = true;
  }
  if (s.Crank2Angle > fullTurn) s.Crank2Angle -= fullTurn;
  return wrapped;
}

bool SolveRod(SimState& s, double pinX, double pinY, double rodLength, double slideLineY) {
  const double b = -2 * pinX;
  const double c = pinX * pinX + (pinY - slideLineY) * (pinY - slideLineY) - rodLength * rodLength;
  const double d = b * b - 4 * c;
  // The rod cannot reach the slide line: the slider stays where it was.
  if (!(d >= 0)) return false;
  // Of the two points on the slide line, the one left of the pin, toward the displacer walls.
  const double x = (-b - std::sqrt(d)) / 2;
  if (!std::isfinite(x)) return false;
  s.SlideX = x;
  s.SlideY = RoundTiesToEven(slideLineY);
  return true;
}

bool SolveRodFromPin(SimState& s) { return SolveRod(s, s.PinX, s.PinY, kRodLength, kSlideLineY); }

void RunDisplacerLatch(SimState& s, LatchCounters& counters) {
  s.SlideRel = RoundTiesToEven(s.SlideX - kLatchBase);
  const int16_t coldwardThreshold = static_cast<int16_t>(s.SlideOffset + kColdwardCarryAtOrBelow);
  const int16_t hotwardThreshold = static_cast<int16_t>(s.SlideOffset + kHotwardCarryAbove);
  // A carry is always measured from the stop it starts at. The counters have no upper bound, so
  // the position is formed in 64 bits and clamped before it is stored.
  int64_t dispX = s.DispX;
  if (s.PinY < s.CrankY) {
    // Upper half: the slider travels left; held at the hot wall until it has come far enough.
    if (s.SlideRel > coldwardThreshold) {
      dispX = s.DispHotStop;
    } else {
      counters.HotwardSteps = 0;
      ++counters.ColdwardSteps;
      dispX = s.DispHotStop + kDisplacerStep * counters.ColdwardSteps;
    }
  } else if (s.SlideRel > hotwardThreshold) {
    // Lower half, slider far right: the panel is drawn back toward the hot wall.
    counters.ColdwardSteps = 0;
    ++counters.HotwardSteps;
    dispX = s.DispColdStop - kDisplacerStep * counters.HotwardSteps;
  }
  if (dispX > s.DispColdStop) dispX = s.DispColdStop;
  if (dispX < s.DispHotStop) dispX = s.DispHotStop;
  s.DispX = static_cast<int32_t>(dispX);
  s.DispUsed = s.DispX;
}

}  // namespace quindara
