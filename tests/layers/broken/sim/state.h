// SPDX-License-Identifier: GPL-3.0-or-later
// A state file that reaches for the toolkit.
#include <QWidget>
