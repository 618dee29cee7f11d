// SPDX-License-Identifier: GPL-3.0-or-later
// The torque gauge's marker beyond its scale. The core puts it at that end of its box: a
// rectangle marker that reaches an end of its box is drawn there as an arrowhead pointing out of
// it, its point on the box's edge, as the desktop window draws it; and the gauge's description
// says so, brought up to date at most every kToldMs, as the texts of what changes while running.
import { Kind } from 'catalogue';
import { Text } from '../shared/texts.js';
import { controls, view } from './controls.js';

const kToldMs = 250;
const kBeyond = { top: 'coppia.oltre.alto', bottom: 'coppia.oltre.basso' };

// The end of its box the marker reaches now: 'top', 'bottom' or ''.
function EndOf(c) {
  const client = view.clientBox(c.container);
  if (c.y <= 0) return 'top';
  if (c.y + c.height >= client[3] - client[1]) return 'bottom';
  return '';
}

// The arrowhead over the part of the marker its box shows.
function Look(c, end) {
  if (!end) return '';
  if (end === 'top') return 'polygon(0 100%, 100% 100%, 50% 0)';
  const client = view.clientBox(c.container);
  const seen = Math.min(c.height, client[3] - client[1] - c.y);
  return `polygon(0 0, 100% 0, 50% ${seen}px)`;
}

let toldAt = -Infinity;
let tellPending = false;

// The gauge's description as its marker stands now.
function Tell() {
  toldAt = performance.now();
  for (const c of controls) {
    if (!c || c.kind !== Kind.RectangleShape || c.told === c.end) continue;
    c.told = c.end;
    const text = document.getElementById(controls[c.container].el.id + '-description');
    if (!text) continue;
    if (text.dataset.own === undefined) text.dataset.own = text.textContent;
    text.textContent = text.dataset.own + (c.end ? '. ' + Text(kBeyond[c.end]) : '');
  }
}

// A control moved or sized: the gauge's marker takes the look of where it stands.
export function MarkerPlaced(index) {
  const c = controls[index];
  // Hidden, it moves where nobody sees it: the core places it again when it is shown.
  if (c.kind !== Kind.RectangleShape || !controls[c.container].visible) return;
  const end = EndOf(c);
  const look = Look(c, end);
  if (look !== c.look) {
    c.look = look;
    c.el.style.clipPath = look;
  }
  c.end = end;
  if (c.end === (c.told || '') || tellPending) return;
  const wait = toldAt + kToldMs - performance.now();
  if (wait <= 0) {
    Tell();
    return;
  }
  tellPending = true;
  setTimeout(() => {
    tellPending = false;
    Tell();
  }, wait);
}
