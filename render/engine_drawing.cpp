// PLACEHOLDER: to be replaced by the engine drawing.
#include "render/engine_drawing.h"
namespace quindara {
void DrawFixedParts(const SimState&, Surface&) {}
void DrawMechanism(SimState&, Surface&) {}
void DrawSlider(const SimState&, Surface&) {}
void DrawLinkageOverSlider(SimState&, Surface&) {}
void DrawDisplacer(const SimState&, Surface&) {}
void DrawSpring(const SimState&, Surface&, double, double, double, double, int16_t, Rgb) {}
}  // namespace quindara
