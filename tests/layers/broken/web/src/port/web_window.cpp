// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window: emscripten, the behaviour and the page's own files, but neither the Qt
// window nor the program.
#include <emscripten.h>

#include "app/main.h"
#include "run/dispatch.h"
#include "ui/window.h"
#include "web/src/port/bridge.h"
