// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson tools of the page: the address's preset and its notice, the instruments (Ctrl+D),
// the data file (Ctrl+E), the pictures of the window (Ctrl+S) and of the diagram, the link that
// reproduces the settings, the languages' menu, the diagram's menu, the readout of the point
// under the pointer, and the views: the values on the axes (Ctrl+Shift+V) and slow motion
// (Ctrl+L, page/lesson/views.js).
// What the core computes (the preset's steps and messages, the data file, the link's query, the
// readout) is asked of the module through the page's event queue and comes back through
// port/lesson_library.js and the engine's operations (page/updates.js); the pictures are made
// from the engine's pixel buffers and the page's DOM.
import { BuildLinkButton, BuildStatus } from './downloads.js';
import { BuildLanguageButton } from './language.js';
import { BuildMenu, OnKey, WatchDiagram } from './keys_menu.js';
import { BuildNotice } from './preset.js';
import { BuildReadout } from './readout.js';

// Once the window's controls are built: the pieces of the page the tools add, in this order.
export function StartLessonTools() {
  BuildNotice();
  BuildStatus();
  BuildReadout();
  BuildLinkButton();
  BuildLanguageButton();
  BuildMenu();
  WatchDiagram();
  document.addEventListener('keydown', OnKey, true);
}
