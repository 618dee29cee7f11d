// SPDX-License-Identifier: GPL-3.0-or-later
// A tool that extends the window, which includes it back.
#include "ui/window.h"
