// SPDX-License-Identifier: GPL-3.0-or-later
// Printing, for a worksheet or the wall: Ctrl+P opens the print dialog, landscape, and prints
// the window's picture on one page, fitted to it, in its colours as on the screen.
#pragma once

class QPrinter;

namespace quindara {

class MainWindow;

// Ctrl+P on the window: the print dialog, then the picture.
void InstallPrinting(MainWindow& window);

// Prints the window's picture (without the margins of full screen) on one page of the
// printer, as large as the page's printable area allows and centred on it. False when the
// printer could not be started (a file that cannot be written, a printer gone).
bool PrintPicture(MainWindow& window, QPrinter& printer);

}  // namespace quindara
