// SPDX-License-Identifier: GPL-3.0-or-later
// A header of the page that includes back the file that includes it.
#include "web/src/port/web_window.h"
