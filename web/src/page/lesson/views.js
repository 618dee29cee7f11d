// SPDX-License-Identifier: GPL-3.0-or-later
// The views a lesson switches on, the values on the diagram's axes (Ctrl+Shift+V) and slow
// motion (Ctrl+L): asked of the core, which draws the values and paces the frames; the page
// keeps what the core last said of them, to check the menu's entries, and shows its words in
// the status line.
import { LessonEvent } from 'catalogue';
import { Push } from '../link.js';
import { Status } from './downloads.js';

export const views = { axisValues: false, slowMotion: 1 };

export function ToggleAxisValues() { Push(LessonEvent.AxisValues); }
export function CycleSlowMotion() { Push(LessonEvent.SlowMotion); }

// Whether a menu entry's view is on, by the command's id; undefined for the other entries.
export function ViewChecked(id) {
  if (id === 'valori') return views.axisValues;
  if (id === 'lento') return views.slowMotion !== 1;
  return undefined;
}

export function ViewsChanged(axisValues, slowMotion, status) {
  views.axisValues = axisValues;
  views.slowMotion = slowMotion;
  for (const item of document.querySelectorAll('#lesson-menu [role=menuitemcheckbox]'))
    item.setAttribute('aria-checked', ViewChecked(item.dataset.action) ? 'true' : 'false');
  if (status) Status(status);
}
