// SPDX-License-Identifier: GPL-3.0-or-later
// The controls drawn into the window's canvas (worker/compositor.js) instead of by the browser:
// those that change every frame while the engine runs, and whatever lies under them, so that the
// canvas holds every picture in between and the stacking stays the window's. Their HTML
// elements stay where they are, still and see-through, for the focus, the pointer and screen
// readers. The page chooses and measures them here; the engine describes them
// (worker/painted.js).
import { Kind } from 'catalogue';
import { Overlaps } from '../shared/boxes.js';
import { controls, page, view } from './controls.js';
import { Post } from './link.js';

// The controls drawn into the window's canvas; the labels among them not yet measured.
let painted = new Set();
const unmeasured = new Set();

// The diagram's markers move and the chamber's volume is written every frame.
const kChanging = ['Spx', 'Spy', 'Sp0', 'Lb1'];

// The indices of the controls to paint, from the bottom of the stacking up. window: the
// page's view of its controls, { controls, box(i), clientBox(i) }. A control lies above its
// container and above the siblings listed after it; whatever a painted control may cover (a
// moving marker: its container's whole client area) lies in the canvas too, and so does the
// container that holds a painted control, up to the picture box whose surface it lies on.
function Choose(window) {
  const { controls } = window;
  const chosen = new Set();
  const Visit = (i, reach) => {
    if (chosen.has(i)) return;
    chosen.add(i);
    const c = controls[i];
    controls.forEach((other, j) => {
      if (j > i && other.container === c.container &&
        Overlaps(window.box(j), reach)) Visit(j, window.box(j));
    });
    const parent = c.container;
    if (parent >= 0 && controls[parent].kind !== Kind.PictureBox) Visit(parent, window.box(parent));
  };
  for (const name of kChanging) {
    const i = controls.findIndex((c) => c.el.id === name);
    const moves = controls[i].kind === Kind.CircleShape ||
      controls[i].kind === Kind.RectangleShape;
    const container = controls[i].container;
    Visit(i, moves && container >= 0 ? window.clientBox(container) : window.box(i));
  }
  // Stacking order: a container, then its children from the last listed to the first.
  const order = [];
  const Walk = (container) => {
    for (let j = controls.length - 1; j >= 0; --j) {
      if (controls[j].container !== container) continue;
      order.push(j);
      Walk(j);
    }
  };
  Walk(-1);
  return order.filter((i) => chosen.has(i));
}

// Where a label's text lies in its box and in which font, read from the page's own layout:
// the canvas draws it on the very pixels the browser would.
function MeasureText(c) {
  const scale = c.el.getBoundingClientRect().width / c.el.offsetWidth || 1;
  const box = c.el.getBoundingClientRect();
  const probe = document.createElement('span');
  probe.style.cssText = 'display: inline-block; width: 0; height: 0; vertical-align: baseline';
  c.text.appendChild(probe);
  const left = (c.text.getBoundingClientRect().left - box.left) / scale;
  const baseline = (probe.getBoundingClientRect().bottom - box.top) / scale;
  probe.remove();
  const style = getComputedStyle(c.text);
  return {
    left: left, baseline: baseline,
    font: `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`
  };
}

// Marks a control drawn into the canvas: its element stays, see-through.
function Mark(c) {
  const label = c.kind === Kind.Label || c.kind === Kind.SunkenLabel || c.kind === Kind.FlatLabel;
  if (label) c.el.classList.add('painted-face', 'painted-text');
  else if (c.kind === Kind.RectangleShape || c.kind === Kind.CircleShape) {
    c.el.classList.add('painted-shape');
  } else if (c.kind === Kind.Frame || c.kind === Kind.FlatFrame) {
    c.el.classList.add('painted-face');
  } else {
    console.error(`the page cannot draw ${c.el.id} into its canvas`);
  }
  return label;
}

// The control drawn by the browser again.
function Release(c) { c.el.classList.remove('painted-face', 'painted-text', 'painted-shape'); }

export function IsPainted(index) { return painted.has(index); }

// The controls that change while animating, and what lies under them, go into the canvas.
// In forced colours the browser draws them all, in the theme's colours, and the canvas's
// background is the theme's too.
export function PaintControls() {
  const forced = matchMedia('(forced-colors: active)');
  const choose = () => {
    for (const i of painted) ShowByBrowser(i);
    const order = forced.matches ? [] : Choose(view);
    painted = new Set(order);
    unmeasured.clear();
    for (const i of order) {
      if (Mark(controls[i])) unmeasured.add(i);
    }
    Post({ type: 'background',
      background: getComputedStyle(page.windowElement).backgroundColor });
    Post({ type: 'items', list: order, metrics: Measure() });
  };
  forced.addEventListener('change', choose);
  choose();
}

// Where the texts of the painted labels now seen lie in their boxes. (A hidden label has no
// layout to read: it is measured once shown.)
function Measure() {
  const measured = [];
  for (const i of unmeasured) {
    if (!view.seen(i)) continue;
    measured.push([i, MeasureText(controls[i])]);
    unmeasured.delete(i);
  }
  return measured;
}

// A control shown: the painted labels it made seen are measured, and the engine told.
export function MeasureShown() {
  if (unmeasured.size === 0) return;
  const measured = Measure();
  if (measured.length > 0) Post({ type: 'metrics', metrics: measured });
}

// A control the canvas drew, handed back to the browser as it is now.
function ShowByBrowser(index) {
  const c = controls[index];
  Release(c);
  c.el.style.transform = c.x !== c.left || c.y !== c.top
    ? `translate(${c.x - c.left}px, ${c.y - c.top}px)` : '';
}
