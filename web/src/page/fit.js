// SPDX-License-Identifier: GPL-3.0-or-later
// The window's place on the page. It keeps its size and lies centred in the visible viewport;
// where the viewport is smaller it shrinks as a whole to fit, and in full screen (the page's
// own control or the browser's) it grows to fill the screen. The viewport is measured as the
// layout viewport's client area and the visual viewport at the user's zoom of 1, never as
// innerWidth: a mobile browser widens that one to fit content wider than the device.

let scale = 1;
let drawnRatio = 0;
let onRatio = null;
const browserFullScreen = matchMedia('(display-mode: fullscreen)');

function DevicePixelRatio() { return window.devicePixelRatio || 1; }

// The page's own full screen, or the browser's (F11): Chromium says so in its display mode,
// Firefox in window.fullScreen.
function FullScreen() {
  return !!document.fullscreenElement || browserFullScreen.matches || window.fullScreen === true;
}

function Viewport() {
  const root = document.documentElement;
  let width = root.clientWidth, height = root.clientHeight;
  const vv = window.visualViewport;
  if (vv) {
    width = Math.min(width, vv.width * vv.scale);
    height = Math.min(height, vv.height * vv.scale);
  }
  return [width, height];
}

// The device pixels per logical pixel that the pictures are drawn with: the screen's, times
// the window's scale where it is enlarged. A shrunk window keeps the screen's, so that its
// one-pixel lines thin out rather than drop.
export function Ratio() { return DevicePixelRatio() * Math.max(1, scale); }

// Places the window at its scale, on whole pixels of the page that are also whole device
// pixels (a step of 2 at a ratio of 1.5), so that what the browser and the canvases draw falls
// on the same pixels. It is placed by a layout offset and scaled by a transform about its
// corner.
export function Fit() {
  const frame = document.getElementById('quindara');
  const scaler = document.getElementById('scaler');
  const width = frame.offsetWidth, height = frame.offsetHeight;
  if (width === 0 || height === 0) return;
  const [viewWidth, viewHeight] = Viewport();
  const fill = Math.min(viewWidth / width, viewHeight / height);
  scale = FullScreen() ? fill : Math.min(1, fill);
  const device = DevicePixelRatio();
  let step = 1;
  while (step < 8 && Math.abs(step * device - Math.round(step * device)) > 1e-6) ++step;
  const at = (room, size) => Math.max(0, Math.floor((room - size * scale) / 2 / step) * step);
  scaler.style.left = at(viewWidth, width) + 'px';
  scaler.style.top = at(viewHeight, height) + 'px';
  scaler.style.transform = scale === 1 ? '' : `scale(${scale})`;
  scaler.classList.add('placed');
  document.documentElement.classList.toggle('enlarged', scale > 1);
  const ratio = Ratio();
  if (ratio !== drawnRatio) {
    drawnRatio = ratio;
    if (onRatio) onRatio();
  }
}

// Fits now and whenever the viewport, the full screen or the pixel ratio changes;
// ratioChanged() is called when the pictures are to be drawn at a new Ratio().
export function Start(ratioChanged) {
  onRatio = ratioChanged;
  drawnRatio = Ratio();
  Fit();
  window.addEventListener('resize', Fit);
  window.visualViewport?.addEventListener('resize', Fit);
  document.addEventListener('fullscreenchange', Fit);
  browserFullScreen.addEventListener('change', Fit);
  // A change of the pixel ratio alone need not resize the viewport.
  const watchRatio = () => matchMedia(`(resolution: ${DevicePixelRatio()}dppx)`)
    .addEventListener('change', () => {
      Fit();
      watchRatio();
    }, { once: true });
  watchRatio();
}
