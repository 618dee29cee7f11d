// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own canvases: sharp at the pictures' pixel ratio (fit.js), and the pictures of the
// arrow buttons and of the sun, drawn as the desktop window draws them, and again at each new
// ratio.
import { Pictures } from 'catalogue';
import { Ratio } from './fit.js';

// A canvas of the given logical size whose pixels are the device's at the window's scale;
// the surfaces are opaque.
export function SharpCanvas(width, height, opaque) {
  const canvas = document.createElement('canvas');
  const ratio = Ratio();
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
  const ctx = canvas.getContext('2d', { alpha: !opaque });
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  return { canvas: canvas, ctx: ctx };
}

const pictures = [];

function Picture(width, height, draw) {
  const p = SharpCanvas(width, height);
  draw(p);
  pictures.push({ canvas: p.canvas, width: width, height: height, draw: draw });
  return p.canvas;
}

export function RedrawPictures() {
  const ratio = Ratio();
  for (const picture of pictures) {
    const canvas = picture.canvas;
    canvas.width = Math.round(picture.width * ratio);
    canvas.height = Math.round(picture.height * ratio);
    const ctx = canvas.getContext('2d');
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    picture.draw({ canvas: canvas, ctx: ctx });
  }
}

// A control's picture (BtPp, BtPm, Image1) from the catalogue's shapes, in the order the
// desktop draws them.
function DrawShapes(p, picture) {
  const ctx = p.ctx;
  if (picture.ground) {
    ctx.fillStyle = picture.ground;
    ctx.fillRect(0, 0, picture.width, picture.height);
  }
  for (const shape of picture.shapes) {
    ctx.beginPath();
    if (shape.polygon) {
      ctx.moveTo(shape.polygon[0][0], shape.polygon[0][1]);
      for (const [x, y] of shape.polygon.slice(1)) ctx.lineTo(x, y);
      ctx.closePath();
    } else {
      ctx.arc(shape.centre[0], shape.centre[1], shape.radius, 0, 2 * Math.PI);
    }
    ctx.fillStyle = shape.fill;
    ctx.fill();
    if (shape.outline) {
      ctx.strokeStyle = shape.outline;
      ctx.lineWidth = shape.outlineWidth;
      ctx.stroke();
    }
  }
}

export function ControlPicture(name) {
  const picture = Pictures[name];
  const canvas = Picture(picture.width, picture.height, (p) => DrawShapes(p, picture));
  canvas.setAttribute('aria-hidden', 'true');
  return canvas;
}
