// PLACEHOLDER: to be replaced by the PV diagram.
#include "render/pv_diagram.h"
namespace quindara {
void DrawDiagram(const SimState&, Surface&) {}
void DrawIsotherm(const SimState&, Surface&, double, Rgb) {}
void PlotCurrentPoint(SimState&, Window&) {}
}  // namespace quindara
