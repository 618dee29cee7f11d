// SPDX-License-Identifier: GPL-3.0-or-later
// Deep in the page's folders, the other toolkit.
#include <QObject>
