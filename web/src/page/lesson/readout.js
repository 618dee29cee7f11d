// SPDX-License-Identifier: GPL-3.0-or-later
// The readout of the point under the pointer over the diagram. The pointer's place goes to the
// module in twips of the diagram box; the readout comes back and is shown beside the pointer,
// away from the current point.
import { Layout, LessonEvent, Readout, Surfaces } from 'catalogue';
import { Follow, PlaceOf, surfaces } from '../controls.js';
import { Post, state } from '../link.js';
import { kStatusMs } from './downloads.js';
import { Element } from './element.js';

// The pointer's readout keeps this far (CSS pixels) from the pointer, and this far from the
// current point.
export const kReadoutGap = Readout.gap;
const kMarkerRoom = Readout.markerRoom;

let readout = null;
// Where the readout is shown: the pointer's place in the viewport, or null while hidden.
let readoutAt = null;
let readoutAtmY = null;
// Where the window lay in the viewport, and the readout's box there, when it was placed.
let readoutWindow = null;
let readoutBox = null;
let readoutHideTimer = null;

export function BuildReadout() {
  readout = Element('div', 'lesson-readout', 'lesson-readout');
  readout.setAttribute('aria-hidden', 'true');
  readout.hidden = true;
  document.body.appendChild(readout);
}

// Whether the pointer's readout is asked for or shown.
export function ReadoutAsked() { return readoutAt !== null; }

export function OverDiagram(target) {
  const pct = document.getElementById('Pct');
  return pct.contains(target) && !target.closest('button, .frame');
}

export function AskReadout(clientX, clientY) {
  const diagram = surfaces[Surfaces.Pct].element;
  const r = diagram.getBoundingClientRect();
  const scale = r.width / diagram.offsetWidth;
  const twips = { x: (clientX - r.left) / scale * Layout.twipsPerPixel,
    y: (clientY - r.top) / scale * Layout.twipsPerPixel };
  readoutAt = { x: clientX, y: clientY };
  readoutAtmY = state.atmY;
  const frm = document.getElementById('Frm').getBoundingClientRect();
  readoutWindow = { left: frm.left, top: frm.top, scale: scale };
  // The pointer's place, with the event that reads it.
  if (!state.closed) Post({ type: 'pointer', at: twips, event: LessonEvent.Pointer });
}

export function ReadoutReady(text) {
  const tip = readout;
  if (!text || readoutAt === null) {
    tip.hidden = true;
    readoutBox = null;
    Follow('Sp0', false);
    return;
  }
  tip.textContent = text;
  tip.hidden = false;
  // While it shows, the current point's place comes at every frame.
  Follow('Sp0', true);
  PlaceReadout();
}

function Overlap(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The current point's marker in the viewport, with a margin, from its place in the window
// (its element lies still while the page paints it into the window's canvas).
function CurrentPoint() {
  const p = PlaceOf('Sp0');
  const { left, top, scale } = readoutWindow;
  const g = kMarkerRoom;
  return {
    left: left + p.left * scale - g, top: top + p.top * scale - g,
    right: left + (p.left + p.width) * scale + g, bottom: top + (p.top + p.height) * scale + g
  };
}

// Beside the pointer, in the first of the catalogue's places around it that keeps clear of the
// current point and inside the viewport.
function PlaceReadout() {
  const tip = readout;
  const w = tip.offsetWidth, h = tip.offsetHeight;
  const point = CurrentPoint();
  const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
  const { x, y } = readoutAt;
  const g = kReadoutGap;
  const corners = Readout.places.map(([gapsX, widthsX, gapsY, heightsY]) =>
    [x + gapsX * g + widthsX * w, y + gapsY * g + heightsY * h]);
  let best = null;
  for (const [left, top] of corners) {
    const box = { left: left, top: top, right: left + w, bottom: top + h };
    const inside = left >= 0 && top >= 0 && left + w <= vw && top + h <= vh;
    const clear = !Overlap(box, point);
    const score = (clear ? 2 : 0) + (inside ? 1 : 0);
    if (best === null || score > best.score) best = { left: left, top: top, score: score };
    if (score === 3) break;
  }
  const left = Math.round(Math.max(0, Math.min(best.left, vw - w)));
  const top = Math.round(Math.max(0, Math.min(best.top, vh - h)));
  tip.style.left = left + 'px';
  tip.style.top = top + 'px';
  readoutBox = { left: left, top: top, right: left + w, bottom: top + h };
}

// At every frame shown while the readout shows: the current point may have moved under it
// (during a run), and the pressure scale may have changed (a setting, an arrow). Only
// arithmetic unless it must move: the page stays still while the engine runs.
export function FrameShown() {
  if (readoutBox === null || readoutAt === null) return;
  if (state.atmY !== readoutAtmY) AskReadout(readoutAt.x, readoutAt.y);
  if (Overlap(readoutBox, CurrentPoint())) PlaceReadout();
}

export function HideReadout() {
  readoutAt = null;
  readoutBox = null;
  readout.hidden = true;
  Follow('Sp0', false);
  clearTimeout(readoutHideTimer);
}

// A touch's readout stays a while after the finger lifts; a new touch keeps it.
export function KeepReadout() { clearTimeout(readoutHideTimer); }

export function HideReadoutLater() {
  clearTimeout(readoutHideTimer);
  readoutHideTimer = setTimeout(HideReadout, kStatusMs);
}
