// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window: its toolkit, the behaviour and its own folder, but neither the page, nor the
// program, nor emscripten; and a tool that includes the window back.
#include <emscripten.h>

#include <QWidget>

#include "app/main.h"
#include "run/dispatch.h"
#include "ui/label.h"
#include "ui/tool.h"
#include "web/src/port/web_window.h"
