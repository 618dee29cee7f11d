// PLACEHOLDER: to be replaced by the torque gauge.
#include "render/torque_gauge.h"
namespace quindara {
void DrawGaugeScale(const SimState&, Surface&) {}
void PlaceTorqueMarker(const SimState&, Window&) {}
}  // namespace quindara
