// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: Qt and the window, but not the page.
#include <emscripten.h>

#include <QApplication>

#include "ui/window.h"
#include "web/src/port/web_window.h"
