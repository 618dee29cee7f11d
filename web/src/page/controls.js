// SPDX-License-Identifier: GPL-3.0-or-later
// The controls as HTML elements, built from what the module made, with what screen readers read
// of them and of the pictures, and the surfaces' elements on the page. The canvas of the window
// is drawn in the engine's worker (worker/compositor.js); the page only holds the elements that
// lie over it, and a canvas of its own for the gauge.
import { Event, Kind, Role, Surfaces } from 'catalogue';
import { ColourOf, kButtonFace, kWindow, kWindowText, View } from '../shared/controls.js';
import { Ratio } from './fit.js';
import { Connected, Post, Push } from './link.js';
import { ControlPicture, RedrawPictures, SharpCanvas } from './pictures.js';

// The page's copy of the controls, with their geometry (the same View as the engine's).
export const controls = [];
export const view = View(controls);
const { box: Box } = view;
// The surfaces' elements: the window's canvas, the diagram's and the gauge's.
export const surfaces = [];
// The window's element and its size in the shell.
export const page = { windowElement: null, windowSize: null };
// The painted controls whose moves the engine sends at every frame.
const followed = new Set();

export function Place(el, left, top, width, height) {
  el.style.left = left + 'px';
  el.style.top = top + 'px';
  if (width !== undefined) {
    el.style.width = width + 'px';
    el.style.height = height + 'px';
  }
}

// A surface keeps its picture in a buffer of device pixels in the engine's worker, as the
// desktop window keeps it in an image. The engine's and the diagram's surfaces are composed
// into the window's canvas; the hidden gauge has a canvas of its own here, which the engine's
// pixels reach only while it is shown. element: what screen readers meet of the picture.
export function AddSurface(index, width, height, background, element, place) {
  let canvas = null, ctx = null;
  if (!place) {
    const s = SharpCanvas(width, height, true);
    canvas = s.canvas;
    ctx = s.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    element.appendChild(canvas);
    element = canvas;
  }
  element.classList.add('surface');
  element.setAttribute('role', 'img');
  const surface = {
    canvas: canvas, ctx: ctx, element: element, place: place, width: width, height: height,
    backgroundCss: background
  };
  surfaces[index] = surface;
  Blank(surface);
  return surface;
}

// A surface's own canvas until the engine's pixels reach it: its background.
function Blank(s) {
  if (!s.canvas) return;
  s.ctx.fillStyle = s.backgroundCss;
  s.ctx.fillRect(0, 0, s.canvas.width, s.canvas.height);
}

// Pixels of a surface with a canvas of its own, from the engine. (One drawn before a change
// of the pixel ratio is followed by the whole picture at the new one.)
export function OnPatch(patch) {
  surfaces[patch.index].ctx.putImageData(patch.image, patch.x, patch.y);
}

// The pictures at a new pixel ratio (fit.js's Ratio()).
export function Resized() {
  const ratio = Ratio();
  if (Connected()) Post({ type: 'resize', scale: ratio });
  for (const s of surfaces) if (s) Rescale(s, ratio);
  RedrawPictures();
}

// A surface's own canvas at a new pixel ratio: cleared, it takes the engine's pixels again
// once shown.
function Rescale(s, ratio) {
  const w = Math.round(s.width * ratio), h = Math.round(s.height * ratio);
  if (!s.canvas || (s.canvas.width === w && s.canvas.height === h)) return;
  s.canvas.width = w;
  s.canvas.height = h;
  Blank(s);
}

function Caption(el, text) {
  const span = document.createElement('span');
  span.className = 'text';
  span.textContent = text;
  el.appendChild(span);
  return span;
}

function Click(index) {
  return function (e) {
    e.preventDefault();
    Push(Event.FirstClick + index);
  };
}

// --- The controls' elements, by kind: each builder gives the element, the element that holds
// the controls inside it (client) and the caption's (text). ---

function BuildFrame(spec, foreground) {
  const el = document.createElement('div');
  let text = null;
  el.className = spec.kind === Kind.Frame ? 'frame etched' : 'frame flat';
  el.style.background = ColourOf(spec.backgroundRole, spec.background, kButtonFace);
  const edge = document.createElement('div');
  edge.className = 'edge';
  el.appendChild(edge);
  if (spec.kind === Kind.Frame) {
    const light = document.createElement('div');
    light.className = 'edge light';
    el.appendChild(light);
  }
  if (spec.text) {
    text = Caption(el, spec.text);
    text.classList.add('caption');
    text.style.background = el.style.background;
    text.style.color = foreground;
    text.id = spec.name + '-caption';
  } else {
    el.classList.add('nocaption');
  }
  return { el: el, client: el, text: text };
}

function BuildButton(spec, foreground) {
  const el = document.createElement('button');
  let text = null;
  el.type = 'button';
  el.className = 'button';
  if (spec.kind === Kind.Option) {
    el.setAttribute('role', 'radio');
    el.setAttribute('aria-checked', 'false');
  }
  if (spec.kind === Kind.PictureButton) {
    el.appendChild(ControlPicture(spec.name));
  } else {
    text = Caption(el, spec.text);
  }
  if (spec.foregroundRole !== Role.Default) el.style.color = foreground;
  el.addEventListener('click', Click(spec.index));
  return { el: el, client: null, text: text };
}

function BuildTextBox(spec) {
  const el = document.createElement('textarea');
  el.readOnly = true;
  el.wrap = 'off';
  el.className = 'textbox';
  el.value = spec.text;
  return { el: el, client: null, text: null };
}

function BuildPictureBox(spec) {
  const el = document.createElement('div');
  el.className = 'picturebox';
  const client = document.createElement('div');
  client.className = 'client';
  Place(client, 0, 0, spec.width - 2, spec.height - 2);
  el.appendChild(client);
  const index = Surfaces[spec.name];
  const background = ColourOf(spec.backgroundRole, spec.background, kWindow);
  if (index === Surfaces.Pct && spec.container < 0) {
    // The diagram lies in the window's canvas; its element here is only for screen readers,
    // and the box shows the canvas through.
    surfaces[0].width = spec.left;
    el.classList.add('composed');
    const picture = document.createElement('div');
    Place(picture, 0, 0, spec.width - 2, spec.height - 2);
    client.appendChild(picture);
    AddSurface(index, spec.width - 2, spec.height - 2, background, picture,
      { left: spec.left + 1, top: spec.top + 1 });
  } else {
    AddSurface(index, spec.width - 2, spec.height - 2, background, client, null);
  }
  surfaces[index].element.setAttribute('aria-label', spec.name);
  return { el: el, client: client, text: null };
}

function BuildLabel(spec, foreground) {
  const el = document.createElement('div');
  el.className = ['label', 'label sunken', 'label flat'][spec.kind - Kind.Label];
  el.style.background = ColourOf(spec.backgroundRole, spec.background, kButtonFace);
  el.style.color = foreground;
  if (spec.foregroundRole === Role.Fixed) el.classList.add('coloured');
  return { el: el, client: null, text: Caption(el, spec.text) };
}

function BuildShape(spec) {
  const el = document.createElement('div');
  el.className = spec.kind === Kind.CircleShape ? 'shape circle' : 'shape';
  const fill = ColourOf(spec.backgroundRole, spec.background, '#ff0000');
  if (spec.kind === Kind.CircleShape) {
    const dot = document.createElement('div');
    dot.className = 'dot';
    const d = Math.min(spec.width, spec.height);
    Place(dot, (spec.width - d) >> 1, (spec.height - d) >> 1, d, d);
    dot.style.background = fill;
    el.appendChild(dot);
  } else {
    el.style.background = fill;
  }
  el.setAttribute('aria-hidden', 'true');
  return { el: el, client: null, text: null };
}

function BuildPicture() {
  const el = document.createElement('div');
  el.className = 'picture';
  el.setAttribute('role', 'img');
  el.appendChild(ControlPicture('Image1'));
  return { el: el, client: null, text: null };
}

const kBuilders = {
  [Kind.Frame]: BuildFrame,
  [Kind.FlatFrame]: BuildFrame,
  [Kind.Option]: BuildButton,
  [Kind.Button]: BuildButton,
  [Kind.PictureButton]: BuildButton,
  [Kind.TextBox]: BuildTextBox,
  [Kind.PictureBox]: BuildPictureBox,
  [Kind.Label]: BuildLabel,
  [Kind.SunkenLabel]: BuildLabel,
  [Kind.FlatLabel]: BuildLabel,
  [Kind.CircleShape]: BuildShape,
  [Kind.RectangleShape]: BuildShape,
  [Kind.Picture]: BuildPicture
};

// A control as the module made it: its element in its container, placed, stacked, shown or
// not and in the tab order, and the page's copy of what the canvas needs to draw it (its
// caption, colours and whether it is shown).
export function CreateControl(spec) {
  const parent = spec.container < 0 ? page.windowElement : controls[spec.container].client;
  const foreground = ColourOf(spec.foregroundRole, spec.foreground, kWindowText);
  const { el, client, text } = kBuilders[spec.kind](spec, foreground);
  el.id = spec.name;
  el.classList.add('px' + spec.fontPixels);
  if (spec.bold) el.classList.add('bold');
  Place(el, spec.left, spec.top, spec.width, spec.height);
  // The first listed lies on top of its siblings.
  el.style.zIndex = String(1000 - spec.index);
  if (!spec.visible) el.style.display = 'none';
  if (spec.tabIndex >= 0) el.tabIndex = spec.tabIndex + 1;
  parent.appendChild(el);
  controls[spec.index] = {
    el: el, client: client, text: text, kind: spec.kind, container: spec.container,
    left: spec.left, top: spec.top, x: spec.left, y: spec.top, width: spec.width,
    height: spec.height, caption: spec.text, colour: foreground, visible: spec.visible,
    background: spec.kind === Kind.CircleShape || spec.kind === Kind.RectangleShape
      ? ColourOf(spec.backgroundRole, spec.background, '#ff0000')
      : ColourOf(spec.backgroundRole, spec.background, kButtonFace)
  };
}

// --- What screen readers read ---

// Arrow keys move the focus within an option group, from left to right and round.
function OnGroupKey(e) {
  const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key];
  if (step === undefined) return;
  const options = Array.from(e.currentTarget.querySelectorAll('[role=radio]'))
    .filter((el) => el.style.display !== 'none')
    .sort((a, b) => a.offsetLeft - b.offsetLeft);
  const at = options.indexOf(document.activeElement);
  if (at < 0) return;
  e.preventDefault();
  options[(at + step + options.length) % options.length].focus();
}

// An option group is named by its frame's caption, and its arrows move the focus.
export function MarkOptionGroups() {
  for (const c of controls) {
    if (c.kind !== Kind.Frame && c.kind !== Kind.FlatFrame) continue;
    if (!c.el.querySelector(':scope > [role=radio]')) continue;
    c.el.setAttribute('role', 'radiogroup');
    if (c.text) c.el.setAttribute('aria-labelledby', c.text.id);
    c.el.addEventListener('keydown', OnGroupKey);
  }
}

// The controls were added in stacking order, which their z-index keeps; screen readers read
// them in the order of the page, which becomes that of reading: from the top, then the left.
export function PutInReadingOrder(container) {
  const children = Array.from(container.children)
    .filter((el) => !el.classList.contains('surface'));
  const at = (el) => [parseFloat(el.style.top) || 0, parseFloat(el.style.left) || 0];
  children.sort((a, b) => at(a)[0] - at(b)[0] || at(a)[1] - at(b)[1]);
  for (const el of children) container.appendChild(el);
}

// A description is read from a hidden element that the described one points to.
function Describe(el, name, description) {
  if (!description) return;
  const text = document.createElement('span');
  text.id = name + '-description';
  text.hidden = true;
  text.textContent = description;
  page.windowElement.appendChild(text);
  el.setAttribute('aria-describedby', text.id);
}

// The names and descriptions the core gives; a picture box's are its canvas's, and a unit is
// read after the visible text without being seen.
export function DescribeControl(index, name, unit, description) {
  const c = controls[index];
  const surface = c.kind === Kind.PictureBox ? surfaces[Surfaces[c.el.id]] : null;
  const el = surface ? surface.element : c.el;
  if (name) el.setAttribute('aria-label', name);
  if (unit && c.text) {
    const unseen = document.createElement('span');
    unseen.className = 'unseen';
    unseen.textContent = unit;
    c.el.appendChild(unseen);
  }
  Describe(el, c.el.id, description);
}

export function DescribePictures(engineName, engineDescription, windowDescription) {
  surfaces[0].element.setAttribute('aria-label', engineName);
  Describe(surfaces[0].element, 'engine', engineDescription);
  Describe(page.windowElement, 'Frm', windowDescription);
}

// --- For the lesson tools and the tests ---

// Where a control lies now, in window pixels.
export function PlaceOf(name) {
  const b = Box(Number(document.getElementById(name).dataset.index));
  return { left: b[0], top: b[1], width: b[2] - b[0], height: b[3] - b[1] };
}

// Whether the engine sends a painted control's moves at every frame (for the lesson tools,
// while they keep clear of it) or, as it does otherwise, a few times a second.
export function Follow(name, on) {
  const index = Number(document.getElementById(name).dataset.index);
  if (followed.has(index) === on) return;
  if (on) followed.add(index);
  else followed.delete(index);
  Post({ type: 'follow', index: index, on: on });
}
