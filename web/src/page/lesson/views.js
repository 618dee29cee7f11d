// SPDX-License-Identifier: GPL-3.0-or-later
// The views a lesson switches on, all drawn or paced by the core: the values on the diagram's
// axes (Ctrl+Shift+V), slow motion (Ctrl+L), kept loops (Ctrl+K, Ctrl+Shift+K) and the ideal
// cycle (Ctrl+I). The page keeps what the core last said of the first two, to check the menu's
// entries, and shows its words in the status line; what screen readers hear of the kept loops'
// legend and the ideal cycle's panel goes after the diagram's own description, and a polite
// live region tells each change, as the desktop's description does.
import { LessonEvent } from 'catalogue';
import { Push } from '../link.js';
import { Status } from './downloads.js';
import { Element } from './element.js';

export const views = { axisValues: false, slowMotion: 1, ideal: false };

export function ToggleAxisValues() { Push(LessonEvent.AxisValues); }
export function CycleSlowMotion() { Push(LessonEvent.SlowMotion); }
export function KeepLoop() { Push(LessonEvent.KeepLoop); }
export function RemoveKeptLoops() { Push(LessonEvent.RemoveKeptLoops); }
export function ToggleIdealCycle() { Push(LessonEvent.IdealCycle); }

// Whether a menu entry's view is on, by the command's id; undefined for the other entries.
export function ViewChecked(id) {
  if (id === 'valori') return views.axisValues;
  if (id === 'lento') return views.slowMotion !== 1;
  if (id === 'ciclo-ideale') return views.ideal;
  return undefined;
}

export function ViewsChanged(axisValues, slowMotion, ideal, status) {
  views.axisValues = axisValues;
  views.slowMotion = slowMotion;
  views.ideal = ideal;
  for (const item of document.querySelectorAll('#lesson-menu [role=menuitemcheckbox]'))
    item.setAttribute('aria-checked', ViewChecked(item.dataset.action) ? 'true' : 'false');
  if (status) Status(status);
}

let live = null;
let ownDescription = null;

export function BuildViewsStatus() {
  live = Element('div', 'lesson-views', 'unseen');
  live.setAttribute('role', 'status');
  live.setAttribute('aria-live', 'polite');
  document.body.appendChild(live);
}

// The core's text of the drawn views; empty when none is shown.
export function ViewsDescribed(text) {
  const described = document.getElementById('Pct-description');
  if (described) {
    if (ownDescription === null) ownDescription = described.textContent;
    described.textContent = text ? ownDescription + ' ' + text : ownDescription;
  }
  live.textContent = text;
}
