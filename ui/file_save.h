// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file so that a failure never costs the one that was there: the contents go to a new
// file beside it, every write checked, synced to the disk and its size checked, and only then
// does that file take the old one's name, in one rename. A full disk, a quota or a failing
// device leaves either the new file whole or the old one untouched, and the message says which.
#pragma once

#include <QByteArray>
#include <QString>

namespace quindara {

// Writes the contents to the path. Empty when the new file stands there whole; else the
// message for the user, with the reason and whether the file that was there is as it was.
// What exists at the path and is no regular file (a folder, a FIFO, a device) is refused and
// left alone; a symbolic link saves over the file it names and stays a link.
QString SaveWhole(const QString& path, const QByteArray& contents);

}  // namespace quindara
