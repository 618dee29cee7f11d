// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's start. Its worker is made as early as the page can (Launch, as the page's head
// is read, before the style sheets and the body, while the worker starts), from the engine's
// bundle (worker/main.js) and the module's script, both kept as text in the page. Where no
// worker can be made, or where the browser refuses to run it (a page's security policy may)
// before it has said anything, the engine runs on this thread, over a message channel. A
// browser that cannot hand a canvas over (no OffscreenCanvas, as Safari before 16.4) has no
// worker made: there the engine runs on this thread too, drawing into the page's canvas itself.
import { kButtonFace } from '../shared/controls.js';
import { LanguageCode } from '../shared/texts.js';
import { AddSurface, page, surfaces } from './controls.js';
import { Ratio } from './fit.js';
import { AddressQuery } from './lesson/preset.js';
import { Post, SetPort } from './link.js';
import { OnMessage } from './updates.js';

let launched = null;

// Whether a canvas of the page can be handed to the engine, on whichever thread it runs.
const kHandOver = typeof OffscreenCanvas === 'function' &&
  typeof HTMLCanvasElement.prototype.transferControlToOffscreen === 'function';
// The id of the window's canvas where the engine, on this thread, draws into it itself.
const kOwnCanvas = 'quindara-window-canvas';

function EngineScript() { return document.getElementById('quindara-engine').textContent; }

function ModuleScript() { return document.getElementById('quindara-module').textContent; }

// The worker, with the messages it sends before the page listens; none where it cannot be made.
export function Launch() {
  if (!kHandOver) return;
  try {
    const source = `${EngineScript()}\nQuindaraEngine.boot(self, self);\n${ModuleScript()}`;
    const worker = new Worker(URL.createObjectURL(new Blob([source],
      { type: 'text/javascript' })));
    const early = [];
    worker.onmessage = (e) => early.push(e);
    worker.onerror = (e) => console.error(`engine: ${e.message}`);
    launched = { worker: worker, early: early };
  } catch (e) {
    launched = null;
  }
}

export function StartEngine() {
  if (!launched) {
    Connect(EngineOnPage(), false);
    return;
  }
  let heard = false;
  launched.worker.onmessage = (e) => {
    heard = true;
    OnMessage(e);
  };
  launched.worker.onerror = (e) => {
    if (heard) {
      console.error(`engine: ${e.message}`);
      return;
    }
    console.error(`engine: its worker did not start (${e.message || 'refused'}); it runs on ` +
      'the page');
    launched.worker.terminate();
    Connect(EngineOnPage(), false);
  };
  for (const e of launched.early) launched.worker.onmessage(e);
  Connect(launched.worker, true);
}

// The engine's bundle run on this thread (it sets QuindaraEngine here, as in a worker), booted
// on a channel's port, then the module's script.
function EngineOnPage() {
  const channel = new MessageChannel();
  channel.port1.onmessage = OnMessage;
  const Run = (text) => {
    const script = document.createElement('script');
    script.textContent = text;
    document.body.appendChild(script);
  };
  Run(EngineScript());
  window.QuindaraEngine.boot(window, channel.port2);
  Run(ModuleScript());
  return channel.port1;
}

// The @font-face rules of the page, for the worker, which has none of the page's.
function PageFonts() {
  const fonts = [];
  for (const sheet of document.styleSheets) {
    for (const rule of sheet.cssRules) {
      if (!(rule instanceof CSSFontFaceRule)) continue;
      fonts.push({
        family: rule.style.getPropertyValue('font-family').replace(/^['"]|['"]$/g, ''),
        weight: rule.style.getPropertyValue('font-weight') || '400',
        src: rule.style.getPropertyValue('src')
      });
    }
  }
  return fonts;
}

// The engine's start on a port: the window's canvas, handed over to its worker, or on this
// thread, named for the engine to take. On this thread the canvas is not handed over even where
// it could be: Firefox never shows the frames of a canvas handed over through a port to the
// thread it belongs to. (A canvas handed to a worker that then failed is not to be had back:
// each start has a new one.)
function Connect(port, inWorker) {
  SetPort(port);
  const { width, height } = page.windowSize;
  const windowElement = page.windowElement;
  const old = surfaces[0] ? surfaces[0].element : null;
  const canvas = document.createElement('canvas');
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
  if (old) windowElement.replaceChild(canvas, old);
  else windowElement.appendChild(canvas);
  AddSurface(0, width, height, kButtonFace, canvas, { left: 0, top: 0 });
  const offscreen = kHandOver && inWorker ? canvas.transferControlToOffscreen() : null;
  if (!offscreen) canvas.id = kOwnCanvas;
  Post({
    type: 'init', canvas: offscreen, canvasId: offscreen ? '' : kOwnCanvas, width: width,
    height: height, background: kButtonFace, scale: Ratio(), query: AddressQuery(),
    language: LanguageCode(),
    hidden: document.visibilityState !== 'visible',
    fonts: inWorker ? PageFonts() : []
  }, offscreen ? [offscreen] : []);
}
