// SPDX-License-Identifier: GPL-3.0-or-later
// Reaches up with angle brackets and through the parent folder.
#include <run/dispatch.h>

#include "../run/frame_loop.h"
