// SPDX-License-Identifier: GPL-3.0-or-later
// The window's one picture of what changes while it animates: a canvas the size of the window,
// handed to an OffscreenCanvas, into which the surfaces' pixel buffers and the controls drawn
// by the page (painted_controls.js) are composed. The browser shows an OffscreenCanvas's frames
// without waking layout, hit testing or paint: with the DOM still, a frame costs it almost
// nothing. Only what changed is composed again, once per tick, when the module's frame is
// complete (never from requestAnimationFrame, which would wake the rendering pipeline).
'use strict';

var QuindaraCompositor = (function () {
  // Boxes are [left, top, right, bottom) in the window's logical pixels.
  function Union(a, b) {
    return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
  }

  function Area(b) { return (b[2] - b[0]) * (b[3] - b[1]); }

  function Overlaps(a, b) { return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]; }

  // Joins boxes whose union covers little more than the two did.
  function MergeBoxes(boxes) {
    const kept = [];
    for (let box of boxes) {
      for (let i = 0; i < kept.length;) {
        const u = Union(kept[i], box);
        if (Area(u) <= Area(kept[i]) + Area(box) + 64) {
          box = u;
          kept.splice(i, 1);
          i = 0;
        } else {
          ++i;
        }
      }
      kept.push(box);
    }
    return kept;
  }

  // canvas: the window's canvas element, width x height logical pixels, background the colour
  // where no surface lies. The picture is drawn at scale device pixels per logical pixel.
  function Create(canvas, width, height, background, scale) {
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    const offscreen = canvas.transferControlToOffscreen();
    const ctx = offscreen.getContext('2d', { alpha: false });
    // The surfaces composed in, each with its place in the window; the painted controls, from
    // the bottom up; the boxes to compose again.
    const surfaces = [];
    let items = [];
    let dirty = [];
    const Dev = (v) => Math.round(v * scale);

    // Composes the box again: the window's background where no surface lies, the surfaces'
    // pixels, then the painted controls over it (live: those seen, with their boxes).
    function Compose(box, live) {
      const x0 = Dev(box[0]), y0 = Dev(box[1]), x1 = Dev(box[2]), y1 = Dev(box[3]);
      if (x1 <= x0 || y1 <= y0) return;
      const within = (m) => m && box[0] >= m.left && box[1] >= m.top &&
        box[2] <= m.left + m.surface.width && box[3] <= m.top + m.surface.height;
      if (!surfaces.some(within)) {
        ctx.fillStyle = background;
        ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
      }
      for (const m of surfaces) {
        if (!m) continue;
        const image = m.surface.image;
        const ox = Dev(m.left), oy = Dev(m.top);
        const l = Math.max(x0, ox), t = Math.max(y0, oy);
        const r = Math.min(x1, ox + image.width), b = Math.min(y1, oy + image.height);
        if (l < r && t < b) ctx.putImageData(image, ox, oy, l - ox, t - oy, r - l, b - t);
      }
      const over = live.filter((item) => Overlaps(item.box, box));
      if (over.length === 0) return;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x0, y0, x1 - x0, y1 - y0);
      ctx.clip();
      ctx.setTransform(scale, 0, 0, scale, 0, 0);
      for (const item of over) item.paint(ctx);
      ctx.restore();
    }

    function Resize(newScale) {
      scale = newScale;
      offscreen.width = Dev(width);
      offscreen.height = Dev(height);
      dirty = [[0, 0, width, height]];
    }
    Resize(scale);

    return {
      // The surface of that index, whose buffer has scale device pixels per logical pixel, at
      // the given place; composed in the order of the indices.
      setSurface: function (index, surface, left, top) {
        surfaces[index] = { surface: surface, left: left, top: top };
        dirty.push([left, top, left + surface.width, top + surface.height]);
      },
      setBackground: function (colour) {
        background = colour;
        dirty.push([0, 0, width, height]);
      },
      setItems: function (list) {
        items = list;
        dirty.push([0, 0, width, height]);
      },
      invalidate: function (box) { dirty.push(box); },
      flush: function () {
        if (dirty.length === 0) return;
        const live = items.filter((item) => item.visible())
          .map((item) => ({ box: item.box(), paint: item.paint }));
        for (const box of MergeBoxes(dirty)) Compose(box, live);
        dirty = [];
      },
      resize: Resize,
      scale: function () { return scale; },
      size: function () { return { width: offscreen.width, height: offscreen.height }; },
      // The composed picture, as the page shows it under its controls: device pixels. (Read
      // from a copy: reading the shown canvas back would slow down its drawing.)
      imageData: function () {
        const copy = new OffscreenCanvas(offscreen.width, offscreen.height);
        const copyCtx = copy.getContext('2d', { willReadFrequently: true });
        copyCtx.drawImage(offscreen, 0, 0);
        return copyCtx.getImageData(0, 0, copy.width, copy.height);
      },
      png: function () { return offscreen.convertToBlob({ type: 'image/png' }); }
    };
  }

  return { Create: Create, MergeBoxes: MergeBoxes, Overlaps: Overlaps, Union: Union };
})();
