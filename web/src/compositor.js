// SPDX-License-Identifier: GPL-3.0-or-later
// The window's one picture of what changes while it animates: a canvas the size of the window,
// handed to an OffscreenCanvas, into which the surfaces' pixel buffers and the controls drawn
// by the page (painted_controls.js) are composed. The browser shows an OffscreenCanvas's frames
// without waking layout, hit testing or paint: with the DOM still, a frame costs it almost
// nothing. Only what changed is composed again, once per tick, when the module's frame is
// complete (never from requestAnimationFrame, which would wake the rendering pipeline). The
// composing runs in a worker of its own, off the page's thread, which the simulation and its
// drawing keep busy enough on a slow machine; where no worker can be made, on the page.
'use strict';

var QuindaraCompositor = (function () {
  // Boxes are [left, top, right, bottom) in the window's logical pixels. (Self-contained: the
  // worker is made from this function's source too.)
  function Boxes() {
    function Union(a, b) {
      return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]),
        Math.max(a[3], b[3])];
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

    return { Union: Union, Overlaps: Overlaps, MergeBoxes: MergeBoxes };
  }

  // The drawing side: owns the canvas and composes the boxes it is sent, each with the
  // surfaces' pixels over it and the painted controls that lie on it. Self-contained, as the
  // worker runs it from its source; handle(message) answers each message of the page.
  function Composer(Boxes) {
    const { Overlaps } = Boxes();
    let canvas = null, ctx = null, width = 0, height = 0, background = '', scale = 1;
    const Dev = (v) => Math.round(v * scale);
    const Rect = (c, b) => c.rect(b[0], b[1], b[2] - b[0], b[3] - b[1]);

    function Paint(item) {
      const b = item.box;
      ctx.save();
      if (item.clip) {
        ctx.beginPath();
        Rect(ctx, item.clip);
        ctx.clip();
      }
      ctx.fillStyle = item.fill;
      switch (item.kind) {
        case 'label': {
          const f = item.face;
          ctx.fillRect(f[0], f[1], f[2] - f[0], f[3] - f[1]);
          ctx.beginPath();
          Rect(ctx, f);
          ctx.clip();
          ctx.font = item.font;
          ctx.fillStyle = item.colour;
          ctx.fillText(item.text, item.x, item.baseline);
          break;
        }
        case 'rectangle':
          ctx.fillRect(b[0], b[1], b[2] - b[0], b[3] - b[1]);
          break;
        case 'circle': {
          // As wide as the shorter side, in the middle of the box, as the desktop draws it.
          const d = Math.min(b[2] - b[0], b[3] - b[1]);
          ctx.beginPath();
          ctx.arc(b[0] + ((b[2] - b[0] - d) >> 1) + d / 2, b[1] + ((b[3] - b[1] - d) >> 1) + d / 2,
            d / 2, 0, 2 * Math.PI);
          ctx.fill();
          break;
        }
      }
      ctx.restore();
    }

    // A box: the window's background unless surfaces cover it, the surfaces' pixels (patches
    // of device pixels, at their offset in the frame's one buffer of pixels), then the painted
    // controls over it.
    function Compose(part, items, buffer) {
      const box = part.box;
      const x0 = Dev(box[0]), y0 = Dev(box[1]), x1 = Dev(box[2]), y1 = Dev(box[3]);
      if (x1 <= x0 || y1 <= y0) return;
      if (!part.covered) {
        ctx.fillStyle = background;
        ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
      }
      for (const p of part.patches) {
        const bytes = new Uint8ClampedArray(buffer, p.offset * 4, p.width * p.height * 4);
        ctx.putImageData(new ImageData(bytes, p.width, p.height), p.x, p.y);
      }
      const over = items.filter((item) => Overlaps(item.box, box));
      if (over.length === 0) return;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x0, y0, x1 - x0, y1 - y0);
      ctx.clip();
      ctx.setTransform(scale, 0, 0, scale, 0, 0);
      for (const item of over) Paint(item);
      ctx.restore();
    }

    // The page's fonts, for a worker, which has none of the page's.
    function LoadFonts(fonts) {
      if (typeof self === 'undefined' || typeof document !== 'undefined' || !self.fonts)
        return Promise.resolve();
      return Promise.all(fonts.map((f) => {
        const face = new FontFace(f.family, f.src, { weight: f.weight });
        self.fonts.add(face);
        return face.load();
      })).catch((e) => console.error(`the canvas's fonts: ${e}`));
    }

    function Resize(newScale) {
      scale = newScale;
      canvas.width = Dev(width);
      canvas.height = Dev(height);
    }

    return {
      handle: function (m) {
        switch (m.type) {
          case 'init':
            canvas = m.canvas;
            ctx = canvas.getContext('2d', { alpha: false });
            width = m.width;
            height = m.height;
            background = m.background;
            Resize(m.scale);
            return LoadFonts(m.fonts);
          case 'resize':
            return Resize(m.scale);
          case 'background':
            background = m.background;
            return undefined;
          case 'frame':
            for (const part of m.parts) Compose(part, m.items, m.pixels);
            return undefined;
          case 'image': {
            // Read from a copy: reading the shown canvas back would slow down its drawing.
            const copy = new OffscreenCanvas(canvas.width, canvas.height);
            const copyCtx = copy.getContext('2d', { willReadFrequently: true });
            copyCtx.drawImage(canvas, 0, 0);
            return copyCtx.getImageData(0, 0, copy.width, copy.height);
          }
          case 'png':
            return canvas.convertToBlob({ type: 'image/png' });
          default:
            return undefined;
        }
      }
    };
  }

  const { Union, Overlaps, MergeBoxes } = Boxes();

  // The @font-face rules of the page, for the worker.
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

  // The composer in a worker: the messages are handled one after the other, each once the one
  // before is done (the fonts load first); a message with an id is answered.
  function StartWorker() {
    const source = `'use strict';
const composer = (${Composer.toString()})(${Boxes.toString()});
let done = Promise.resolve();
onmessage = (e) => {
  const m = e.data;
  done = done.then(() => composer.handle(m)).then((reply) => {
    if (m.id !== undefined) postMessage({ id: m.id, reply: reply });
  }, (error) => console.error('compositor: ' + error));
};`;
    return new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  }

  // canvas: the window's canvas element, width x height logical pixels, background the colour
  // where no surface lies. The picture is drawn at scale device pixels per logical pixel.
  function Create(canvas, width, height, background, scale) {
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    const offscreen = canvas.transferControlToOffscreen();
    let worker = null, inline = null;
    try {
      worker = StartWorker();
    } catch (e) {
      inline = Composer(Boxes);
    }
    const answers = new Map();
    let asked = 0;
    if (worker) worker.onmessage = (e) => {
      answers.get(e.data.id)(e.data.reply);
      answers.delete(e.data.id);
    };
    const Send = (m, transfer) => (worker ? worker.postMessage(m, transfer || []) : inline.handle(m));
    const Ask = (m) => {
      if (!worker) return Promise.resolve(inline.handle(m));
      return new Promise((resolve) => {
        m.id = ++asked;
        answers.set(m.id, resolve);
        worker.postMessage(m);
      });
    };
    Send({
      type: 'init', canvas: offscreen, width: width, height: height, background: background,
      scale: scale, fonts: worker ? PageFonts() : []
    }, [offscreen]);
    // The surfaces composed in, each with its place in the window; the painted controls, from
    // the bottom up; the boxes to compose again.
    const surfaces = [];
    let items = [];
    let dirty = [];
    const Dev = (v) => Math.round(v * scale);

    // What the composer needs of a box: where each surface over it lies, in device pixels;
    // sources gets each patch with the surface it is taken from, for CopyPatches.
    function Part(box, sources) {
      const x0 = Dev(box[0]), y0 = Dev(box[1]), x1 = Dev(box[2]), y1 = Dev(box[3]);
      const part = { box: box, covered: false, patches: [] };
      for (const m of surfaces) {
        if (!m) continue;
        const s = m.surface;
        if (box[0] >= m.left && box[1] >= m.top && box[2] <= m.left + s.width &&
          box[3] <= m.top + s.height) part.covered = true;
        const ox = Dev(m.left), oy = Dev(m.top);
        const l = Math.max(x0, ox), t = Math.max(y0, oy);
        const r = Math.min(x1, ox + s.image.width), b = Math.min(y1, oy + s.image.height);
        if (l >= r || t >= b) continue;
        const patch = { x: l, y: t, width: r - l, height: b - t, offset: 0 };
        part.patches.push(patch);
        sources.push([patch, m]);
      }
      return part;
    }

    // The patches' pixels, one after the other in one buffer (one allocation and one transfer
    // a frame); each patch is told its offset there.
    function CopyPatches(sources) {
      let size = 0;
      for (const [p] of sources) size += p.width * p.height;
      const pixels = new Uint32Array(size);
      let at = 0;
      for (const [p, m] of sources) {
        const stride = m.surface.image.width, source = m.surface.pixels;
        const l = p.x - Dev(m.left), t = p.y - Dev(m.top);
        p.offset = at;
        // Element by element: the rows are narrow, and a view per row costs more.
        for (let y = t; y < t + p.height; ++y) {
          for (let i = y * stride + l, end = i + p.width; i < end; ++i) pixels[at++] = source[i];
        }
      }
      return pixels.buffer;
    }

    return {
      // The surface of that index, whose buffer has scale device pixels per logical pixel, at
      // the given place; composed in the order of the indices.
      setSurface: function (index, surface, left, top) {
        surfaces[index] = { surface: surface, left: left, top: top };
        dirty.push([left, top, left + surface.width, top + surface.height]);
      },
      setBackground: function (colour) {
        Send({ type: 'background', background: colour });
        dirty.push([0, 0, width, height]);
      },
      setItems: function (list) {
        items = list;
        dirty.push([0, 0, width, height]);
      },
      invalidate: function (box) { dirty.push(box); },
      flush: function () {
        if (dirty.length === 0) return;
        const sources = [];
        const parts = MergeBoxes(dirty).map((box) => Part(box, sources));
        dirty = [];
        const shown = items.filter((item) => item.visible()).map((item) => item.describe())
          .filter((item) => parts.some((part) => Overlaps(item.box, part.box)));
        const pixels = CopyPatches(sources);
        Send({ type: 'frame', parts: parts, items: shown, pixels: pixels }, [pixels]);
      },
      resize: function (newScale) {
        scale = newScale;
        Send({ type: 'resize', scale: scale });
        dirty = [[0, 0, width, height]];
      },
      scale: function () { return scale; },
      size: function () { return { width: Dev(width), height: Dev(height) }; },
      // Resolves once every frame sent so far is drawn.
      drawn: function () { return Ask({ type: 'sync' }); },
      // The composed picture, as the page shows it under its controls: a promise of an
      // ImageData of device pixels, or of a PNG Blob.
      imageData: function () { return Ask({ type: 'image' }); },
      png: function () { return Ask({ type: 'png' }); }
    };
  }

  return { Create: Create, MergeBoxes: MergeBoxes, Overlaps: Overlaps, Union: Union };
})();
