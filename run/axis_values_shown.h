// SPDX-License-Identifier: GPL-3.0-or-later
// The values on the diagram's axes shown on request (Ctrl+Shift+V, the diagram's menu, the
// preset valori=1): written over the diagram as it stands, written again for the new scale by
// every diagram clear, and taken away again without touching the rest of the drawing.
#pragma once

#include "run/simulator.h"

namespace quindara {

void ShowAxisValues(Simulator& sim, bool shown);
// Ctrl+Shift+V.
void ToggleAxisValues(Simulator& sim);
// After a diagram's clear has drawn the scales: the values for them, while they are shown.
void RedrawAxisValues(Simulator& sim);

}  // namespace quindara
