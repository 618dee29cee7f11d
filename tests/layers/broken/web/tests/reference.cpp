// SPDX-License-Identifier: GPL-3.0-or-later
// Beside the page's sources, not one of them: the page's tests may compare with the Qt window.
#include "ui/window.h"
