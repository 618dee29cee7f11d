// PLACEHOLDER: to be replaced by the kinematics implementation.
#include "sim/kinematics.h"
namespace quindara {
void ComputeCrankPins(SimState&) {}
void SolveRod(SimState&, Surface&, double, double, double, double, bool) {}
void RunDisplacerLatch(SimState&, LatchCounters&) {}
}  // namespace quindara
