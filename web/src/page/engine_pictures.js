// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures asked of the engine, for the lesson tools and the tests: the engine answers each
// question after every frame it sent before.
import { Surfaces } from 'catalogue';
import { page, surfaces } from './controls.js';
import { Ratio } from './fit.js';
import { Ask } from './link.js';

// A promise of the surfaces' pictures as their buffers hold them (whole frames), each a copy
// (ImageData) with the element that stands for it on the page and, when composed into the
// window's canvas, its place there.
export function SurfacePictures() {
  return Ask('images').then((images) => images.map((p, i) => ({
    element: surfaces[i].element, place: surfaces[i].place, image: p.image, ratio: p.ratio
  })));
}

// A promise of the surfaces' own pixel buffers (an OffscreenCanvas's page element cannot be
// read back): their size in device pixels and a fingerprint of their pixels; the window
// canvas's size.
export function Pictures() {
  const ratio = Ratio();
  const size = { width: Math.round(page.windowSize.width * ratio),
    height: Math.round(page.windowSize.height * ratio) };
  return Ask('pictures').then((p) => ({ Frm: p[Surfaces.Frm], Pct: p[Surfaces.Pct],
    PcC: p[Surfaces.PcC], window: size }));
}

// A promise of a surface's pixels as a PNG data URL.
export function SurfaceUrl(name) {
  return Ask('images').then((images) => {
    const image = images[Surfaces[name]].image;
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    canvas.getContext('2d').putImageData(image, 0, 0);
    return canvas.toDataURL();
  });
}

// The window's composed picture, as shown under its controls: a promise of an ImageData of
// device pixels.
export function WindowImage() { return Ask('image'); }
