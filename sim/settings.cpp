// PLACEHOLDER: to be replaced by the settings implementation.
#include "sim/settings.h"

#include "sim/diagram_handlers.h"
namespace quindara {
void OpT_Click(Simulator& sim, int16_t index) {
  BtClear_Click(sim);
  sim.st.TempIndex = index;
}
void OpV_Click(Simulator& sim, int16_t) {
  BtClear_Click(sim);
  OpT_Click(sim, sim.st.TempIndex);
}
}  // namespace quindara
