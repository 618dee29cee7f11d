// SPDX-License-Identifier: GPL-3.0-or-later
// Assignments that are skipped when their arithmetic fails: the target keeps its previous value
// and the caller goes on with its next statement, without any message.
#pragma once

#include <cmath>

namespace quindara {

// target = numerator / denominator, unless the divisor is zero or the quotient overflows (or
// either operand is already invalid). Returns whether the assignment took place.
inline bool AssignQuotient(double& target, double numerator, double denominator) {
  if (denominator == 0) return false;
  const double quotient = numerator / denominator;
  if (!std::isfinite(quotient)) return false;
  target = quotient;
  return true;
}

}  // namespace quindara
