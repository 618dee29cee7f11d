// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/slow_motion.h"

#include "port/message_table.h"
#include "port/setting_table.h"
#include "port/translation.h"

namespace quindara {
namespace {

// Steps through the divisors of one settings row, with 1 as the normal rate outside it, and counts
// timer ticks against the chosen divisor.
const SettingRow& kRates = RowOf(Setting::SlowMotion);

// The preset's value of a divisor, or the row's count for the normal rate and any other.
size_t RateIndex(int divisor) {
  for (size_t i = 0; i < kRates.valueCount; ++i)
    if (kRates.values[i].model == divisor) return i;
  return kRates.valueCount;
}

}  // namespace

int NextSlowMotion(int divisor) {
  // With values 2 and 4: 1 is not found and goes to index 0, 2 goes to 4, and 4 runs past the end,
  // back to 1.
  const size_t next = RateIndex(divisor) == kRates.valueCount ? 0 : RateIndex(divisor) + 1;
  return next < kRates.valueCount ? kRates.values[next].model : 1;
}

void SetSlowMotion(Simulator& sim, int divisor) {
  if (sim.closed || (divisor != 1 && RateIndex(divisor) == kRates.valueCount)) return;
  sim.slowMotion = divisor;
  // Ticks counted at the old rate must not shorten the first wait at the new one.
  sim.slowTicks = 0;
}

void CycleSlowMotion(Simulator& sim) { SetSlowMotion(sim, NextSlowMotion(sim.slowMotion)); }

bool TickEndsWait(Simulator& sim) {
  // At divisor 4, three ticks return false and the fourth true.
  if (++sim.slowTicks < sim.slowMotion) return false;
  sim.slowTicks = 0;
  return true;
}

std::string SlowMotionStatus(const Simulator& sim) {
  // The cases are positions in the row, so its order must stay half, then quarter.
  switch (RateIndex(sim.slowMotion)) {
    case 0:
      return Tr(Message::SlowMotionHalf);
    case 1:
      return Tr(Message::SlowMotionQuarter);
    default:
      return Tr(Message::SlowMotionNormal);
  }
}

}  // namespace quindara
