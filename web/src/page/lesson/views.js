// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers hear of the diagram's views (the kept loops' legend, the ideal cycle's
// panel), which the core draws on the diagram itself: the diagram's description says it after
// its own, and a polite live region tells each change, as the desktop's description does.
import { Element } from './element.js';

let live = null;
let ownDescription = null;

export function BuildViewsStatus() {
  live = Element('div', 'lesson-views', 'unseen');
  live.setAttribute('role', 'status');
  live.setAttribute('aria-live', 'polite');
  document.body.appendChild(live);
}

// The core's text of the views; empty when none is shown.
export function ViewsDescribed(text) {
  const described = document.getElementById('Pct-description');
  if (described) {
    if (ownDescription === null) ownDescription = described.textContent;
    described.textContent = text ? ownDescription + ' ' + text : ownDescription;
  }
  live.textContent = text;
}
