// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour may include every layer below it.
#include "port/window.h"
#include "render/drawing.h"
#include "sim/state.h"
