// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures saved: the window's (Ctrl+S) and the diagram's, as PNG files.
import { NotInDiagramPicture } from 'catalogue';
import { Filled, Text } from '../../shared/texts.js';
import { PlaceOf } from '../controls.js';
import { SurfacePictures, WindowImage } from '../engine_pictures.js';
import { state } from '../link.js';
import { Download, FileName } from './downloads.js';
import { ShowNotice } from './preset.js';

// The window's canvas (worker/compositor.js) and the surfaces' own pixel buffers give the
// drawings exactly; the controls above them are the page's own elements, drawn by the browser
// from a copy of them in an SVG picture, with the canvases left transparent so that the
// drawings show through.

// The element's place within root, in CSS pixels of the window (unscaled).
function OffsetWithin(el, root) {
  let x = 0, y = 0;
  for (let e = el; e && e !== root && e.offsetParent; e = e.offsetParent) {
    x += e.offsetLeft + e.offsetParent.clientLeft;
    y += e.offsetTop + e.offsetParent.clientTop;
  }
  return [x, y];
}

function PageStyle() {
  return Array.from(document.querySelectorAll('style')).map((s) => s.textContent).join('\n');
}

// The controls the page paints into the window's canvas rather than letting the browser draw
// them (page/painted.js): their elements are see-through, and lie where the control was
// when it began to be painted.
const kPaintedClasses = ['painted-face', 'painted-text', 'painted-shape', 'composed'];

// The copy of root for the SVG picture: omitted controls removed, the pictures of the
// buttons and the sun as images, a text box's text as its content, canvases left
// transparent and the elements under them without a background of their own (the pixels put
// first give it). shown: the painted controls the picture does not hold, drawn by the browser
// in the copy at their places now.
function ControlsCopy(root, omit, shown) {
  const copy = root.cloneNode(true);
  const originals = root.querySelectorAll('*');
  const copies = copy.querySelectorAll('*');
  const drop = [];
  for (let i = 0; i < originals.length; ++i) {
    const o = originals[i], c = copies[i];
    if (omit.includes(o.id)) drop.push(c);
    if (o.tagName === 'TEXTAREA') c.textContent = o.value;
    if (shown && !omit.includes(o.id) && o.offsetParent !== null &&
        kPaintedClasses.some((k) => o.classList.contains(k))) {
      c.classList.remove(...kPaintedClasses);
      const place = PlaceOf(o.id);
      const at = OffsetWithin(o, root);
      const left = parseFloat(o.style.left) || 0, top = parseFloat(o.style.top) || 0;
      const [x, y] = [place.left - shown.left - (at[0] - left), place.top - shown.top -
        (at[1] - top)];
      c.style.transform = x !== left || y !== top ? `translate(${x - left}px, ${y - top}px)` : '';
    }
    if (o.tagName !== 'CANVAS') continue;
    if (o.classList.contains('surface') || o.parentNode === root) {
      for (let e = c.parentNode; e && e !== copy.parentNode; e = e.parentNode)
        e.style.background = 'transparent';
      c.style.visibility = 'hidden';
    } else {
      const img = document.createElement('img');
      img.src = o.toDataURL();
      img.setAttribute('style', o.getAttribute('style') || '');
      img.className = o.className;
      c.replaceWith(img);
    }
  }
  for (const c of drop) c.remove();
  copy.style.background = 'transparent';
  return copy;
}

// Whether the browser lays element out (neither it nor a parent is display: none), by what
// every browser has (Element.checkVisibility is recent).
function Rendered(element) { return element.getClientRects().length > 0; }

// A failure the notice names in its own words; any other is told as such, its details in the
// console.
function Failure(id) {
  const e = new Error(Text(id));
  e.reason = id;
  return e;
}

function LoadImage(url) {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(Failure('pagina.immagine.controlli'));
    img.src = url;
  });
}

// The picture of root (the window, or the diagram box) at the device pixels it is drawn
// with, as a canvas. The window: its canvas as composed, with the painted controls, then the
// gauge's buffer where it is shown. The diagram: its buffer alone, inside the box's border,
// and every control of it but those omitted drawn by the browser. Everything is taken at one
// moment: the window's canvas and then the surfaces' pixels are asked for at once, and the
// worker answers each with every frame sent before.
async function Compose(root, omit) {
  const diagram = root.id !== 'Frm';
  const windowImage = diagram ? null : WindowImage();
  const pictures = await SurfacePictures();
  const ratio = pictures[1].ratio;
  const buffers = [];
  if (diagram) {
    buffers.push({ image: pictures[1].image, x: root.clientLeft, y: root.clientTop });
  } else {
    for (const p of pictures) {
      if (p.place || !Rendered(p.element)) continue;
      const [x, y] = OffsetWithin(p.element, root);
      buffers.push({ image: p.image, x: x, y: y });
    }
  }
  const width = root.offsetWidth, height = root.offsetHeight;
  const background = getComputedStyle(root).backgroundColor;
  // The controls, in a copy of the window placed as the page places them.
  const box = diagram ? PlaceOf(root.id) : null;
  const copy = ControlsCopy(root, omit, box);
  let body = copy;
  if (diagram) {
    copy.style.left = '0px';
    copy.style.top = '0px';
    copy.style.zIndex = '';
    body = document.createElement('div');
    body.id = 'Frm';
    body.setAttribute('style', `position: relative; width: ${width}px; height: ${height}px; ` +
      'background: transparent');
    body.appendChild(copy);
  }
  // The copy inherits what the window inherits on the page.
  const page = document.createElement('div');
  const inherited = getComputedStyle(document.getElementById('Frm').parentNode);
  for (const property of ['font-family', 'font-size', 'font-weight', 'line-height', 'color'])
    page.style.setProperty(property, inherited.getPropertyValue(property));
  const style = document.createElement('style');
  style.textContent = PageStyle();
  page.appendChild(style);
  page.appendChild(body);
  const out = document.createElement('canvas');
  out.width = Math.round(width * ratio);
  out.height = Math.round(height * ratio);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${out.width}" ` +
    `height="${out.height}" viewBox="0 0 ${width} ${height}"><foreignObject x="0" y="0" ` +
    `width="${width}" height="${height}">${new XMLSerializer().serializeToString(page)}` +
    '</foreignObject></svg>';
  // A data address, not a blob's: a picture from a blob would taint the canvas.
  const [composed, controls] = await Promise.all([windowImage,
    LoadImage('data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg))]);
  const ctx = out.getContext('2d');
  ctx.fillStyle = background;
  ctx.fillRect(0, 0, out.width, out.height);
  if (composed) ctx.putImageData(composed, 0, 0);
  for (const b of buffers)
    ctx.putImageData(b.image, Math.round(b.x * ratio), Math.round(b.y * ratio));
  ctx.drawImage(controls, 0, 0, out.width, out.height);
  return out;
}

function CanvasBlob(canvas) {
  return new Promise((resolve, reject) => canvas.toBlob(
    (blob) => (blob ? resolve(blob) : reject(Failure('pagina.immagine.png'))),
    'image/png'));
}


export async function SavePicture(which) {
  if (state.closed) return;
  const diagram = which === 'diagramma';
  const root = document.getElementById(diagram ? 'Pct' : 'Frm');
  try {
    // The diagram alone: its box, drawing, labels and markers, without the buttons and the
    // settings' frames that lie on it.
    const canvas = await Compose(root, diagram ? NotInDiagramPicture : []);
    Download(await CanvasBlob(canvas), FileName(which));
  } catch (e) {
    if (!(e && e.reason)) console.error('the picture:', e);
    const reason = e && e.reason ? e.reason : 'pagina.immagine.imprevisto';
    ShowNotice([Filled('pagina.immagine.errore', Text(reason))]);
  }
}
