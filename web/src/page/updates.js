// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's news on the page: the operations it sends, applied to the controls' elements
// (those of a control drawn into the canvas change only what screen readers read and where its
// element lies for the tools), the answers of the core for the lesson tools, the pixels of the
// gauge's canvas, and the state.
import { Event, Kind } from 'catalogue';
import { Hex } from '../shared/controls.js';
import * as Captions from './captions.js';
import {
  controls, CreateControl, DescribeControl, DescribePictures, MarkOptionGroups, OnPatch, page,
  Place, PutInReadingOrder
} from './controls.js';
import { Fit } from './fit.js';
import { MarkerPlaced } from './gauge_marker.js';
import { DataReady, LinkReady } from './lesson/downloads.js';
import { PresetApplied, PresetNotice, StartUpDone } from './lesson/preset.js';
import { FrameShown, ReadoutReady } from './lesson/readout.js';
import { StartLessonTools } from './lesson/start.js';
import { ViewsChanged } from './lesson/views.js';
import { Answer, MarkClosed, Push, state } from './link.js';
import { IsPainted, MeasureShown, PaintControls } from './painted.js';

// The engine's news that came before the page's fonts were loaded, applied once they are.
let early = [];
let isClosed = false;

function ControlsBuilt(caption, width, height) {
  const windowElement = page.windowElement;
  PutInReadingOrder(windowElement);
  for (const c of controls) if (c.client) PutInReadingOrder(c.client);
  // A document's title collapses runs of spaces; no-break spaces keep them.
  document.title = caption.replace(/ /g, '\u00a0');
  document.getElementById('titletext').textContent = caption;
  Place(windowElement, 0, 0, width, height);
  MarkOptionGroups();
  Fit();
  Captions.Watch(windowElement);
  PaintControls();
  StartLessonTools();
  document.getElementById('BtGo').focus();
  // Start-up runs when the page is first shown.
  const activate = () => {
    if (document.visibilityState !== 'visible') return;
    document.removeEventListener('visibilitychange', activate);
    Push(Event.Activation);
  };
  document.addEventListener('visibilitychange', activate);
  activate();
}

// After the exit button: the window is gone, and the page says so and offers a new start.
function Closed() {
  isClosed = true;
  MarkClosed();
  state.closed = true;
  state.running = false;
  document.getElementById('quindara').style.display = 'none';
  const note = document.getElementById('closed');
  note.style.display = '';
  document.getElementById('restart').focus();
}

// What each of the engine's operations does.
const kOperations = {
  create: function (spec) {
    CreateControl(spec);
    controls[spec.index].el.dataset.index = spec.index;
  },
  describe: DescribeControl,
  describePictures: DescribePictures,
  built: ControlsBuilt,
  caption: function (index, text) {
    const c = controls[index];
    c.caption = text;
    if (c.kind === Kind.TextBox) c.el.value = text;
    else if (c.text) c.text.textContent = text;
  },
  colour: function (index, rgb) {
    const c = controls[index];
    c.colour = Hex(rgb);
    c.el.style.color = c.colour;
    c.el.classList.add('coloured');
  },
  visible: function (index, visible) {
    const c = controls[index];
    c.visible = visible;
    // A control hidden with the focus on it leaves the focus to Go.
    const refocus = !visible && c.el.contains(document.activeElement);
    c.el.style.display = visible ? '' : 'none';
    if (refocus) document.getElementById('BtGo').focus();
    MeasureShown();
  },
  // A control drawn into the canvas moves there alone; any other moves by a transform,
  // without a new layout.
  position: function (index, left, top) {
    const c = controls[index];
    c.x = left;
    c.y = top;
    if (!IsPainted(index)) {
      c.el.style.transform = `translate(${left - c.left}px, ${top - c.top}px)`;
    }
    MarkerPlaced(index);
  },
  geometry: function (index, left, top, width, height) {
    const c = controls[index];
    c.el.style.transform = '';
    c.left = c.x = left;
    c.top = c.y = top;
    c.width = width;
    c.height = height;
    Place(c.el, left, top, width, height);
    MarkerPlaced(index);
  },
  selected: function (index) {
    const el = controls[index].el;
    for (const other of el.parentNode.querySelectorAll(':scope > [role=radio]'))
      other.setAttribute('aria-checked', other === el ? 'true' : 'false');
  },
  closed: Closed,
  // The core's answers for the lesson tools.
  presetNotice: PresetNotice,
  presetApplied: PresetApplied,
  dataReady: DataReady,
  linkReady: LinkReady,
  readoutReady: ReadoutReady,
  viewsChanged: ViewsChanged
};

// The engine's news: operations to apply, then its state.
function OnUpdate(m) {
  for (const op of m.ops) kOperations[op[0]].apply(null, op.slice(1));
  Object.assign(state, m.state);
  for (const frames in m.frameTimes)
    state.frameMs[frames] = m.frameTimes[frames] - performance.timeOrigin;
  if (m.lastFrameAt) state.lastFrameMs = m.lastFrameAt - performance.timeOrigin;
  if (m.startUpDone) {
    state.startUpDone = true;
    state.firstPictureMs = performance.now();
    document.getElementById('loading').hidden = true;
    StartUpDone();
  }
  if (!isClosed) FrameShown();
}

export function OnMessage(e) {
  const m = e.data;
  if (early && m.type !== 'answer') {
    early.push(m);
    return;
  }
  switch (m.type) {
    case 'update':
      OnUpdate(m);
      break;
    case 'patch':
      OnPatch(m);
      break;
    case 'answer':
      Answer(m);
      break;
  }
}

// The page's fonts are loaded (or refused): the news held until now is applied.
export function ApplyEarlyNews() {
  const waiting = early;
  early = null;
  for (const m of waiting) OnMessage({ data: m });
}
