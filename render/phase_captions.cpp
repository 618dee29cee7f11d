// PLACEHOLDER: to be replaced by the phase captions.
#include "render/phase_captions.h"
namespace quindara {
void ShowPhase(const SimState&, Window&) {}
}  // namespace quindara
