// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own canvases: sharp at the pictures' pixel ratio (fit.js), and the pictures of the
// arrow buttons and of the sun, drawn as the desktop window draws them, and again at each new
// ratio.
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

export function ArrowPicture(up) {
  const canvas = Picture(19, 18, (p) => DrawArrow(p, up));
  canvas.setAttribute('aria-hidden', 'true');
  return canvas;
}

function DrawArrow(p, up) {
  const w = 19, h = 18;
  p.ctx.fillStyle = '#ffffff';
  p.ctx.fillRect(0, 0, w, h);
  const tip = up ? 3 : h - 3;
  const base = up ? h - 4 : 4;
  p.ctx.fillStyle = '#000000';
  p.ctx.beginPath();
  p.ctx.moveTo(w / 2, tip);
  p.ctx.lineTo(w - 3, base);
  p.ctx.lineTo(3, base);
  p.ctx.closePath();
  p.ctx.fill();
}

export function SunPicture() { return Picture(30, 30, DrawSun); }

function DrawSun(p) {
  const size = 30, rays = 12, disc = 8.0, rayBase = 7.5, rayTip = 14.0;
  const halfRay = Math.PI / rays / 1.6;
  const c = size / 2;
  const at = (angle, radius) => [c + radius * Math.cos(angle), c - radius * Math.sin(angle)];
  p.ctx.strokeStyle = 'rgb(90,60,0)';
  p.ctx.lineWidth = 1;
  p.ctx.fillStyle = 'rgb(255,220,0)';
  for (let i = 0; i < rays; ++i) {
    const a = 2 * Math.PI * i / rays;
    const pts = [at(a - halfRay, rayBase), at(a, rayTip), at(a + halfRay, rayBase)];
    p.ctx.beginPath();
    p.ctx.moveTo(pts[0][0], pts[0][1]);
    p.ctx.lineTo(pts[1][0], pts[1][1]);
    p.ctx.lineTo(pts[2][0], pts[2][1]);
    p.ctx.closePath();
    p.ctx.fill();
    p.ctx.stroke();
  }
  p.ctx.fillStyle = 'rgb(255,236,0)';
  p.ctx.beginPath();
  p.ctx.arc(c, c, disc, 0, 2 * Math.PI);
  p.ctx.fill();
  p.ctx.stroke();
}
