// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour reaching for a front end and the page's toolkit.
#include <emscripten/emscripten.h>

#include "ui/window.h"
