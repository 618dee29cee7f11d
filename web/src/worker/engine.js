// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's side of the page: the module, with its event queue and its timer, the surfaces'
// pixels and the window's canvas (compositor.js), in a worker of their own, so that the page's
// thread holds only the controls and what screen readers read. The module's imports
// (port/library.js, port/lesson_library.js) call in here, through the bridge main.js makes of
// `imports`. What the controls show goes to the page as a
// list of operations once a frame, and only when one must be seen now: those of controls
// drawn into the canvas, or not shown, are held and sent at most every kHeldMs while the engine
// runs (a change of the page's text wakes the browser's layout). The page's events, the pointer,
// its pixel ratio and whether it is seen come the other way. Where no worker can be made, or the
// browser refuses to run it, the same code runs on the page's thread, over a message channel.

import { Event, Kind, Surfaces } from 'catalogue';
import { ColourOf, Hex, kButtonFace, View } from '../shared/controls.js';
import { Composer } from './compositor.js';
import { Describe, Same } from './painted.js';
import { Recorder } from './surfaces.js';

const kTickMs = 10;
const kCatchUpMs = 50;
const kHiddenTickMs = 1000;
const kHeldMs = 250;

let port = null;
let composer = null;
const recorder = Recorder();
let windowWidth = 0, windowHeight = 0, scale = 1;
// The controls as the module made and changed them: what the canvas needs to draw them and to
// know whether they are seen.
const controls = [];
// The surfaces: their size, their place in the window (null: a canvas of their own on the
// page), the picture box they show and the keys of the copies kept of their pictures.
const surfaces = [];
const snapshotKeys = new Map();
// The painted controls (the page chose them), by index their place in the list, from the
// bottom up; their descriptions as last composed; where a label's text lies in its box, as
// the page measured it.
let painted = new Map();
let order = [];
let described = [];
let allChanged = true;
const changed = new Set();
const metrics = new Map();
let shownBefore = '';
// The painted controls whose operations go at once, as the page asked.
const followed = new Set();

// The operations for the page, in order: those to show now, and the held ones, the last of
// each kind per control.
let ops = [];
const held = new Map();
let heldSentMs = 0;
// Whether the state the page shows is to be brought up to date when the pump next waits.
let updateDue = false;

const queue = [];
let waiter = null;
let timer = null;
let nextTickMs = 0;
// When the window's canvas was last composed; whether the frames of a run are composed only
// when a picture is asked or the run stops (for the tests, as on a machine always late).
let composedMs = 0;
let composeLate = false;
let hidden = false;
let isClosed = false;
let startUpShown = false;
let stopAtFrames = 0;
let stopIndex = -1;
let query = '';
let language = '';
let pointer = { x: 0, y: 0 };
const marks = new Set();
const state = {
  framesDrawn: 0, running: false, loopDepth: 0, crankAngle: 0, cycleCount: 0, dispX: 0,
  slideX: 0, atmY: 0, ticks: 0, closed: false,
  // The time the ticks' work took (the frames they drew, with their composing), in ms; how
  // many times the window's canvas was composed.
  tickWorkMs: 0, framesComposed: 0
};
// When the marked frames and the last one were drawn, on the page's clock once there: ms
// since 1970.
let frameTimes = {};
let lastFrameAt = 0;

const Now = () => performance.now();

function Post(m, transfer) { port.postMessage(m, transfer || []); }

// --- The controls ---

const view = View(controls);
const { box: Box, seen: Seen } = view;

// An operation on a control: shown at once, or, for a control drawn into the canvas (unless
// the page follows it) or not seen, held until the next sending of held ones. The last of its
// kind replaces any held before.
function ControlOp(op, index, ...args) {
  const key = op + ':' + index;
  held.delete(key);
  const hold = (painted.has(index) && !followed.has(index)) || !Seen(index);
  if (hold) held.set(key, [op, index, ...args]);
  else ops.push([op, index, ...args]);
}

// An operation to show now, after everything held: it may make held ones seen.
function ShowNow(op) {
  TakeHeld();
  ops.push(op);
}

function TakeHeld() {
  for (const op of held.values()) ops.push(op);
  held.clear();
  heldSentMs = Now();
}

// A painted control's picture is to be composed again where it lies.
function Repaint(index) {
  if (!painted.has(index)) return;
  recorder.invalidate(Box(index));
  changed.add(painted.get(index));
}

function CreateControl(spec) {
  const shape = spec.kind === Kind.CircleShape || spec.kind === Kind.RectangleShape;
  controls[spec.index] = {
    name: spec.name, kind: spec.kind, container: spec.container, left: spec.left,
    top: spec.top, x: spec.left, y: spec.top, width: spec.width, height: spec.height,
    caption: spec.text, visible: spec.visible,
    colour: ColourOf(spec.foregroundRole, spec.foreground, '#000000'),
    background: ColourOf(spec.backgroundRole, spec.background,
      shape ? '#ff0000' : kButtonFace)
  };
  if (spec.container >= 0) controls[spec.container].holds = true;
  if (spec.name === 'BtStop') stopIndex = spec.index;
  if (spec.kind === Kind.PictureBox) {
    const index = Surfaces[spec.name];
    const background = parseInt(ColourOf(spec.backgroundRole, spec.background, '#ffffff')
      .slice(1), 16);
    if (index === Surfaces.Pct && spec.container < 0) {
      // The engine is drawn left of the diagram box: its surface ends where the box begins.
      AddSurface(0, spec.left, windowHeight, surfaces[0].background, { left: 0, top: 0 }, -1);
      AddSurface(index, spec.width - 2, spec.height - 2, background,
        { left: spec.left + 1, top: spec.top + 1 }, spec.index);
    } else {
      AddSurface(index, spec.width - 2, spec.height - 2, background, null, spec.index);
    }
  }
  ops.push(['create', spec]);
}

function AddSurface(index, width, height, background, place, control) {
  surfaces[index] = {
    width: width, height: height, background: background, place: place, control: control,
    saved: new Set()
  };
  composer.handle({ type: 'surface', index: index, width: width, height: height,
    background: background, ratio: scale, place: place });
}

// --- Frames ---

// Shows the frame: the drawing since the last one and whatever changed, composed into the
// window's canvas, and the pixels of a shown surface with a canvas of its own sent to it.
function FlushFrame() {
  const shown = [];
  surfaces.forEach((s, i) => {
    if (s && !s.place && Seen(s.control)) shown.push(i);
  });
  const shownKey = shown.join();
  composedMs = Now();
  if (recorder.empty() && shownKey === shownBefore) return;
  shownBefore = shownKey;
  ++state.framesComposed;
  const changes = [];
  const Redescribe = (k) => {
    const i = order[k];
    const now = Seen(i) ? Describe(view, i, metrics.get(i)) : null;
    if (Same(now, described[k])) return;
    described[k] = now;
    changes.push([k, now]);
  };
  if (allChanged) order.forEach((i, k) => Redescribe(k));
  else for (const k of changed) Redescribe(k);
  changed.clear();
  allChanged = false;
  const taken = recorder.take();
  composer.handle({ type: 'frame', commands: taken.commands, count: taken.count,
    itemCount: order.length, changes: changes, shown: shown });
}

// What the page shows of the engine's state, with the operations to show.
function SendUpdate(extra) {
  const m = Object.assign({ type: 'update', ops: ops, state: Object.assign({}, state),
    frameTimes: frameTimes, lastFrameAt: lastFrameAt }, extra || {});
  ops = [];
  frameTimes = {};
  updateDue = false;
  Post(m);
}

// Whether the frame just drawn waits to be composed with the next: while the next tick is
// already due, composing now would only delay it (on a slow machine, a late tick past the
// catch-up is lost), and the next frame's composing shows both. Not for longer than the
// catch-up: the window shows a frame at least that often. A picture asked for meanwhile
// composes what waits first.
function Late() {
  if (timer === null) return false;
  if (composeLate) return true;
  const now = Now();
  return now >= nextTickMs && now - composedMs < kCatchUpMs;
}

// The timer ticks while a frame loop waits (an idle window does not wake a hundred times a
// second for nothing), timed from before the frame is composed.
function Report(framesDrawn, running, loopDepth, crankAngle, cycleCount, dispX, slideX, atmY) {
  if (loopDepth > 0 && timer === null) StartTimer();
  else if (loopDepth === 0 && timer !== null) StopTimer();
  if (!Late()) FlushFrame();
  const stateChanged = running !== state.running || loopDepth !== state.loopDepth;
  Object.assign(state, {
    framesDrawn: framesDrawn, running: running, loopDepth: loopDepth, crankAngle: crankAngle,
    cycleCount: cycleCount, dispX: dispX, slideX: slideX, atmY: atmY
  });
  let marked = false;
  lastFrameAt = performance.timeOrigin + Now();
  if (marks.has(framesDrawn)) {
    marks.delete(framesDrawn);
    frameTimes[framesDrawn] = lastFrameAt;
    marked = true;
  }
  const due = loopDepth === 0 || Now() - heldSentMs >= kHeldMs;
  if (due) TakeHeld();
  if (due || stateChanged || marked) updateDue = true;
  // Start-up's picture is complete: the canvas shows it when this task ends.
  if (!startUpShown && framesDrawn > 0 && loopDepth === 0) {
    startUpShown = true;
    SendUpdate({ startUpDone: true });
  }
}

// --- Events and the timer ---

function Push(event) {
  if (isClosed) return;
  queue.push(event);
  if (waiter !== null && (!waiter.hold || event < Event.FirstClick)) {
    const wake = waiter.wakeUp;
    waiter = null;
    wake();
  }
}

function NextEvent(hold) {
  if (stopAtFrames > 0 && state.framesDrawn >= stopAtFrames && !hold) {
    stopAtFrames = 0;
    return Event.FirstClick + stopIndex;
  }
  for (let i = 0; i < queue.length; ++i) {
    if (hold && queue[i] >= Event.FirstClick) continue;
    return queue.splice(i, 1)[0];
  }
  return Event.None;
}

// The pump is about to wait: what it did is sent, so that the page sees each answer to its
// events at once.
function Sleep(hold, wakeUp) {
  if (ops.length > 0 || updateDue) SendUpdate();
  waiter = { hold: hold, wakeUp: wakeUp };
}

// Each tick is timed from when the last one fell due, not from when it came, so that late
// timeouts do not add up: a hundred ticks a second. Ticks that a busy moment delayed come as
// soon as they can, up to kCatchUpMs of them; after a longer stall the ticks go on from now,
// without catching up. While the page is hidden, a tick a second, as a hidden page's own
// timers come.
function OnTick() {
  ++state.ticks;
  const now = Now();
  const step = hidden ? kHiddenTickMs : kTickMs;
  nextTickMs = Math.max(nextTickMs + step, now - kCatchUpMs);
  timer = setTimeout(OnTick, Math.max(0, nextTickMs - now));
  if (queue.indexOf(Event.Tick) < 0) Push(Event.Tick);
  state.tickWorkMs += Now() - now;
}

function StartTimer() {
  const step = hidden ? kHiddenTickMs : kTickMs;
  nextTickMs = Now() + step;
  timer = setTimeout(OnTick, step);
}

function StopTimer() {
  clearTimeout(timer);
  timer = null;
}

function SetHidden(h) {
  if (h === hidden) return;
  hidden = h;
  if (timer === null) return;
  StopTimer();
  StartTimer();
}

function Closed() {
  isClosed = true;
  state.closed = true;
  state.running = false;
  if (timer !== null) StopTimer();
  queue.length = 0;
  TakeHeld();
  ops.push(['closed']);
  SendUpdate();
}

// --- The page's messages ---

// An answer of the core for the lesson tools, sent at once.
function ToLesson(...op) {
  ops.push(op);
  SendUpdate();
}

// The painted controls, from the bottom up, with where the labels' texts lie; those no
// longer painted go back to the page as they are now.
function SetItems(list, measured) {
  TakeHeld();
  painted = new Map(list.map((i, k) => [i, k]));
  order = list;
  described = [];
  allChanged = true;
  for (const [i, m] of measured) metrics.set(i, m);
  recorder.invalidate([0, 0, windowWidth, windowHeight]);
}

function Ask(m, answer) {
  const reply = answer();
  const Send = (r) => Post({ type: 'answer', id: m.id, reply: r });
  if (reply instanceof Promise) reply.then(Send, (e) => console.error(`engine: ${e}`));
  else Send(reply);
}

// The whole window is to be composed again.
function InvalidateAll() { recorder.invalidate([0, 0, windowWidth, windowHeight]); }

// What each of the page's messages does.
const kHandlers = {
  // The window's canvas and what the page knows; the engine's surface once the compositor has
  // its fonts (the promise the module's start waits for).
  init: function (m) {
    windowWidth = m.width;
    windowHeight = m.height;
    scale = m.scale;
    query = m.query;
    language = m.language || '';
    hidden = m.hidden;
    composer = Composer((p, transfer) => Post(p, transfer));
    return composer.handle({ type: 'init', canvas: m.canvas, canvasId: m.canvasId,
      width: m.width, height: m.height, background: m.background, scale: m.scale,
      fonts: m.fonts })
      .then(() => {
        AddSurface(0, m.width, m.height, parseInt(m.background.slice(1), 16),
          { left: 0, top: 0 }, -1);
      });
  },
  event: (m) => Push(m.event),
  // The pointer's place, then its event, unless one is still queued (that one reads the newest
  // place).
  pointer: function (m) {
    pointer = m.at;
    if (queue.indexOf(m.event) < 0) Push(m.event);
  },
  hidden: (m) => SetHidden(m.hidden),
  items: function (m) {
    SetItems(m.list, m.metrics);
    FlushFrame();
    if (ops.length > 0) SendUpdate();
  },
  metrics: function (m) {
    for (const [i, measured] of m.metrics) metrics.set(i, measured);
    allChanged = true;
    InvalidateAll();
    FlushFrame();
  },
  background: function (m) {
    composer.handle({ type: 'background', background: m.background });
    InvalidateAll();
    FlushFrame();
  },
  resize: function (m) {
    scale = m.scale;
    composer.handle({ type: 'resize', scale: scale });
    InvalidateAll();
    shownBefore = null;
    FlushFrame();
  },
  follow: function (m) {
    if (m.on) followed.add(m.index);
    else followed.delete(m.index);
  },
  stopAtFrame: function (m) { stopAtFrames = m.frames; },
  markFrame: function (m) { marks.add(m.frames); },
  composeLate: function (m) { composeLate = m.on; },
  // What the page holds is brought up to date: everything held, and the state.
  sync: (m) => Ask(m, () => {
    FlushFrame();
    TakeHeld();
    SendUpdate();
    return true;
  }),
  pictures: AskPicture,
  images: AskPicture,
  image: AskPicture
};

// The page's copy of the controls first, as the pictures show them: the lesson tools place the
// painted controls in a saved picture where the page has them.
function AskPicture(m) {
  FlushFrame();
  TakeHeld();
  SendUpdate();
  Ask(m, () => composer.handle({ type: m.type }));
}

function Handle(m) {
  const handler = kHandlers[m.type];
  if (handler) return handler(m);
  console.error(`engine: no message ${m.type}`);
  return undefined;
}

// Starts the engine's side on a port (a worker's scope, or a message channel's port): the
// module waits for the page's first message, and for the fonts, before it runs.
export function Boot(scope, on) {
  port = on;
  let ready = false, release = null;
  scope.Module = {
    preRun: [function () {
      if (ready) return;
      addRunDependency('page');
      release = () => removeRunDependency('page');
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text)
  };
  let first = null;
  on.onmessage = (e) => {
    const m = e.data;
    if (m.type === 'init') {
      first = Handle(m).then(() => {
        ready = true;
        if (release) release();
      });
    } else if (first !== null) {
      first.then(() => Handle(m));
    } else {
      Handle(m);
    }
  };
}

// The module's imports (port/library.js, port/lesson_library.js), by the names they call.
export const imports = {
  createControl: CreateControl,
  describeControl: (index, name, unit, description) =>
    ops.push(['describe', index, name, unit, description]),
  describePictures: (name, description, windowDescription) =>
    ops.push(['describePictures', name, description, windowDescription]),
  controlsBuilt: (caption, width, height) => ops.push(['built', caption, width, height]),
  setCaption: function (index, text) {
    controls[index].caption = text;
    Repaint(index);
    ControlOp('caption', index, text);
  },
  setTextColour: function (index, rgb) {
    controls[index].colour = Hex(rgb);
    Repaint(index);
    ControlOp('colour', index, rgb);
  },
  setVisible: function (index, visible) {
    const c = controls[index];
    if (c.visible === visible) return;
    Repaint(index);
    c.visible = visible;
    Repaint(index);
    // The painted controls inside it are shown or hidden with it.
    allChanged = true;
    ShowNow(['visible', index, visible]);
  },
  setPosition: function (index, left, top) {
    const c = controls[index];
    Repaint(index);
    c.x = left;
    c.y = top;
    Repaint(index);
    if (c.holds) allChanged = true;
    ControlOp('position', index, left, top);
  },
  setGeometry: function (index, left, top, width, height) {
    const c = controls[index];
    // The gauge's marker is placed by its geometry at every frame while shown: of the same
    // size, that is a move.
    if (c.kind === Kind.RectangleShape && width === c.width && height === c.height) {
      imports.setPosition(index, left, top);
      return;
    }
    Repaint(index);
    c.left = c.x = left;
    c.top = c.y = top;
    c.width = width;
    c.height = height;
    Repaint(index);
    allChanged = true;
    // A new size comes after any move held before it.
    held.delete('position:' + index);
    ControlOp('geometry', index, left, top, width, height);
  },
  showSelected: (index) => ops.push(['selected', index]),
  clear: (index) => recorder.clear(index),
  saveSnapshot: function (index, key) {
    if (!snapshotKeys.has(key)) snapshotKeys.set(key, snapshotKeys.size + 1);
    surfaces[index].saved.add(key);
    recorder.save(index, snapshotKeys.get(key));
  },
  // Whether a copy of that key was kept, which is then restored.
  restoreSnapshot: function (index, key) {
    if (!surfaces[index].saved.has(key)) return false;
    recorder.restore(index, snapshotKeys.get(key));
    return true;
  },
  line: (index, x1, y1, x2, y2, rgb) => recorder.line(index, x1, y1, x2, y2, rgb),
  rect: (index, x1, y1, x2, y2, rgb, filled) =>
    recorder.rect(index, x1, y1, x2, y2, rgb, filled),
  circle: (index, cx, cy, radius, rgb) => recorder.circle(index, cx, cy, radius, rgb),
  arc: (index, cx, cy, radius, start, end, rgb) =>
    recorder.arc(index, cx, cy, radius, start, end, rgb),
  nextEvent: NextEvent,
  sleep: Sleep,
  report: Report,
  closed: Closed,
  // The lesson tools' imports: what the page holds, and the core's answers, which go to the
  // page at once.
  addressQuery: () => query,
  pageLanguage: () => language,
  pointer: () => pointer,
  presetNotice: (messages) => ToLesson('presetNotice', messages),
  presetApplied: () => ToLesson('presetApplied'),
  dataReady: (csv) => ToLesson('dataReady', csv),
  linkReady: (settings) => ToLesson('linkReady', settings),
  readoutReady: (text) => ToLesson('readoutReady', text),
  viewsChanged: (axisValues, slowMotion, ideal, status) =>
    ToLesson('viewsChanged', axisValues, slowMotion, ideal, status),
  viewsDescribed: (text) => ToLesson('viewsDescribed', text)
};
