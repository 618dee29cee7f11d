// SPDX-License-Identifier: GPL-3.0-or-later
// The port includes only itself.
#include "port/surface.h"
