// PLACEHOLDER: to be replaced by the gas model implementation.
#include "sim/gas_model.h"
namespace quindara {
void UpdateGasModel(SimState&, Window&) {}
void EndRevolution(SimState& s, Window&) { ++s.CycleCount; }
}  // namespace quindara
