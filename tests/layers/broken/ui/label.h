// SPDX-License-Identifier: GPL-3.0-or-later
// A part of the window that knows nothing of it.
#include <QLabel>
