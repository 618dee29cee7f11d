// SPDX-License-Identifier: GPL-3.0-or-later
// The torque gauge's scale of ticks on PcC, drawn once.
#include "render/torque_gauge.h"

#include <cstdlib>

namespace quindara {
namespace {

// Ticks 50 twips apart from i = -90 (top) to 40 (bottom), tick 0 at GaugeZeroY.
constexpr int kFirstTick = -90;
constexpr int kLastTick = 40;
constexpr double kTickSpacing = 50;
constexpr double kZeroTick = 300;  // longer than the box is wide, cut at its right edge
constexpr double kLongTick = 150;
constexpr double kMediumTick = 100;
constexpr double kShortTick = 40;

double TickLength(int i) {
  const int n = std::abs(i);
  if (n == 0) return kZeroTick;
  if (n % 10 == 0) return kLongTick;
  if (n % 5 == 0) return kMediumTick;
  return kShortTick;
}

}  // namespace

GaugeScaleEnds GaugeScaleEndsOf(const SimState& s) {
  return {kTickSpacing * kFirstTick + s.GaugeZeroY, kTickSpacing * kLastTick + s.GaugeZeroY};
}

void DrawGaugeScale(const SimState& s, Surface& pcc) {
  for (int i = kFirstTick; i <= kLastTick; ++i) {
    const double y = kTickSpacing * i + s.GaugeZeroY;
    DrawLine(s, pcc, 0, y, TickLength(i), y, kBlack);
  }
}

}  // namespace quindara
