// SPDX-License-Identifier: GPL-3.0-or-later
// The page's line to the engine (worker/engine.js, in its worker or on this thread): the port,
// the page's events sent on it, the questions asked and their answers, and the state the
// engine last sent. Nothing here waits for the engine.

let engine = null;
const answers = new Map();
let asked = 0;
let isClosed = false;

// The state the engine last sent.
export const state = {
  framesDrawn: 0, running: false, loopDepth: 0, crankAngle: 0, cycleCount: 0, dispX: 0,
  slideX: 0, atmY: 0, ticks: 0, startUpDone: false, firstPictureMs: null, closed: false,
  framesComposed: 0,
  // When the frames asked for by MarkFrame, and the last one, were drawn (performance.now()).
  frameMs: {}, lastFrameMs: null
};

// The engine's port from now on (a worker, or a message channel's port).
export function SetPort(port) { engine = port; }

export function Connected() { return engine !== null; }

export function Post(m, transfer) {
  if (transfer) engine.postMessage(m, transfer);
  else engine.postMessage(m);
}

// An event for the module's queue, unless the window has closed.
export function Push(event) {
  if (isClosed) return;
  Post({ type: 'event', event: event });
}

// After the exit button: no more events.
export function MarkClosed() { isClosed = true; }

// A question for the engine: a promise of its answer.
export function Ask(type) {
  return new Promise((resolve) => {
    const id = ++asked;
    answers.set(id, resolve);
    Post({ type: type, id: id });
  });
}

export function Answer(m) {
  answers.get(m.id)(m.reply);
  answers.delete(m.id);
}
