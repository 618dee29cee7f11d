// SPDX-License-Identifier: GPL-3.0-or-later
// The window's one picture of what changes while it animates: a canvas the size of the window,
// handed to an OffscreenCanvas (or the page's canvas itself, where the browser cannot hand it
// over and the engine runs on the page's thread), into which the surfaces' pixel buffers
// (surfaces.js) and the controls it draws instead of the browser (painted.js describes them)
// are composed. The browser shows an OffscreenCanvas's frames without waking layout, hit
// testing or paint: with the DOM still, a frame costs it almost nothing. Only what changed is
// composed again, once per tick, when the module's frame is complete (never from
// requestAnimationFrame, which would wake the rendering pipeline). It lives beside the module,
// in the engine's worker (engine.js).
import { Holds, MergeBoxes, Overlaps, Union } from '../shared/boxes.js';
import { Painter } from './surfaces.js';

// The drawing side: owns the canvas and the surfaces' pixels (surfaces.js), applies the
// module's drawing commands and composes what they changed, each box with the surfaces'
// pixels over it and the painted controls that lie on it. handle(message) answers each
// message of the engine, and notify(message, transfer) tells the page of a surface with a
// canvas of its own.
export function Composer(notify) {
  const painter = Painter();
  const surfaces = painter.surfaces;
  let canvas = null, ctx = null, width = 0, height = 0, background = '', scale = 1;
  // Of each surface with a canvas of its own: the boxes changed while it was not shown. The
  // painted controls as last described, from the bottom up (null: not seen).
  const unshown = new Map();
  const items = [];
  // The boxes of the window invalidated by the page since the last frame.
  let invalid = [];
  const Dev = (v) => Math.round(v * scale);
  const Rect = (c, b) => c.rect(b[0], b[1], b[2] - b[0], b[3] - b[1]);

  // The pictures of the painted labels' faces with their texts, by what they were drawn with
  // and then by text: Lb1 shows the same few hundred volumes every revolution, and copying a
  // face costs less than drawing its text. Kept only where the copy is the very pixels of the
  // drawing: a face, and any clip, on whole device pixels, filled with an opaque colour.
  const labelPictures = new Map();
  let labelPixels = 0;
  const kLabelPixelsKept = 1 << 20;
  const termsOf = new WeakMap();

  // A canvas of that size to draw a picture on, the same one each time: making a canvas and
  // its context costs as much as drawing the picture (in the first revolution Lb1 meets a new
  // text at nearly every frame). Handing its picture over leaves it blank.
  const scratches = new Map();
  function Scratch(width, height) {
    const key = width + 'x' + height;
    let scratch = scratches.get(key);
    if (!scratch) {
      const canvas = new OffscreenCanvas(width, height);
      scratch = { canvas: canvas, ctx: canvas.getContext('2d', { alpha: false }) };
      scratches.set(key, scratch);
    }
    return scratch;
  }

  function LabelPicture(item) {
    if (item.text === undefined || typeof OffscreenCanvas !== 'function' ||
      !/^#[0-9a-f]{6}$/i.test(item.fill)) return null;
    const [x0, y0, x1, y1] = item.face.map((v) => v * scale);
    const whole = (v) => Number.isInteger(v * scale);
    if (![x0, y0, x1, y1].every(Number.isInteger) || x1 <= x0 || y1 <= y0 ||
      (item.clip && !item.clip.every(whole))) return null;
    // What the picture is drawn with, by description (a new one comes with any change) and
    // scale.
    let known = termsOf.get(item);
    if (!known || known.scale !== scale) {
      known = { scale: scale, terms: [item.face.join(), item.x, item.baseline, item.font,
        item.colour, item.fill, scale].join('|') };
      termsOf.set(item, known);
    }
    const terms = known.terms;
    let kept = labelPictures.get(terms);
    if (!kept) {
      kept = new Map();
      labelPictures.set(terms, kept);
    }
    let picture = kept.get(item.text);
    if (!picture) {
      if (labelPixels > kLabelPixelsKept) {
        for (const [t, k] of labelPictures) if (k !== kept) labelPictures.delete(t);
        kept.clear();
        scratches.clear();
        labelPixels = 0;
      }
      const { canvas: c, ctx: g } = Scratch(x1 - x0, y1 - y0);
      g.setTransform(scale, 0, 0, scale, -x0, -y0);
      g.fillStyle = item.fill;
      const f = item.face;
      g.fillRect(f[0], f[1], f[2] - f[0], f[3] - f[1]);
      g.font = item.font;
      g.fillStyle = item.colour;
      g.fillText(item.text, item.x, item.baseline);
      picture = c.transferToImageBitmap();
      kept.set(item.text, picture);
      labelPixels += c.width * c.height;
    }
    return { picture: picture, x: x0, y: y0 };
  }

  // A control painted over what is composed, with the scale's transform set; the canvas's
  // state as it was after it. A clip that holds the whole control is left out: it would cut
  // nothing, and each saving of the state costs the canvas a copy of it.
  function Paint(item) {
    const b = item.box;
    const clipped = item.clip && !Holds(item.clip, item.kind === 'label' ? item.face : b);
    if (item.kind === 'label' && !clipped) {
      const kept = LabelPicture(item);
      if (kept) {
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.drawImage(kept.picture, kept.x, kept.y);
        ctx.setTransform(scale, 0, 0, scale, 0, 0);
        return;
      }
    }
    ctx.save();
    if (clipped) {
      ctx.beginPath();
      Rect(ctx, item.clip);
      ctx.clip();
    }
    ctx.fillStyle = item.fill;
    switch (item.kind) {
      case 'label': {
        const kept = LabelPicture(item);
        if (kept) {
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.drawImage(kept.picture, kept.x, kept.y);
          break;
        }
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

  // A box of the window: its background unless a surface covers it, the surfaces' pixels over
  // it, then the painted controls.
  function Compose(box, items) {
    // Every device pixel the box touches: at a fractional ratio a painted control's rim
    // covers part of a pixel at its edges.
    const x0 = Math.floor(box[0] * scale), y0 = Math.floor(box[1] * scale);
    const x1 = Math.min(canvas.width, Math.ceil(box[2] * scale));
    const y1 = Math.min(canvas.height, Math.ceil(box[3] * scale));
    if (x1 <= x0 || y1 <= y0) return;
    const over = surfaces.filter((s) => s && s.place);
    const covered = over.some((s) => box[0] >= s.place.left && box[1] >= s.place.top &&
      box[2] <= s.place.left + s.width && box[3] <= s.place.top + s.height);
    if (!covered) {
      ctx.fillStyle = background;
      ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
    }
    for (const s of over) {
      const ox = Dev(s.place.left), oy = Dev(s.place.top);
      const l = Math.max(x0, ox), t = Math.max(y0, oy);
      const r = Math.min(x1, ox + s.image.width), b = Math.min(y1, oy + s.image.height);
      if (l < r && t < b) ctx.putImageData(s.image, ox, oy, l - ox, t - oy, r - l, b - t);
    }
    const painted = items.filter((item) => Overlaps(item.box, box));
    if (painted.length === 0) return;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x0, y0, x1 - x0, y1 - y0);
    ctx.clip();
    ctx.setTransform(scale, 0, 0, scale, 0, 0);
    for (const item of painted) Paint(item);
    ctx.restore();
  }

  // The boxes grown until each holds whole every painted control it meets: the canvas
  // antialiases a shape cut by a clip otherwise than the whole shape, and which boxes a frame
  // composes depends on the frames composed with it.
  function Whole(boxes, shownItems) {
    for (let grew = true; grew;) {
      grew = false;
      boxes = MergeBoxes(boxes.map((box) => {
        let b = box;
        for (const item of shownItems) {
          const i = item.box;
          if (!Overlaps(i, b) || Holds(b, i)) continue;
          b = Union(b, i);
          grew = true;
        }
        return b;
      }));
    }
    return boxes;
  }

  // A frame: the module's drawing, then what it changed composed into the window's canvas,
  // and sent to the page for a surface of its own while it is shown (indices in shown).
  function Frame(m) {
    if (m.count > 0) painter.Apply(m.commands, m.count, invalid);
    const boxes = invalid;
    invalid = [];
    surfaces.forEach((s, i) => {
      if (!s) return;
      const dirty = painter.TakeDirty(i);
      if (s.place) {
        // The window's box that holds the surface's changed device pixels: at a fractional
        // ratio a logical pixel of the surface may take two device pixels, and the surface's
        // own ratio (its whole pixels over its size) is not quite the window's.
        const ox = Dev(s.place.left), oy = Dev(s.place.top);
        for (const b of dirty) {
          const [x0, y0, x1, y1] = painter.Device(s, b);
          boxes.push([Math.floor((ox + x0) / scale), Math.floor((oy + y0) / scale),
            Math.ceil((ox + x1) / scale), Math.ceil((oy + y1) / scale)]);
        }
        return;
      }
      const waiting = (unshown.get(i) || []).concat(dirty);
      if (!m.shown.includes(i)) {
        if (waiting.length > 0) unshown.set(i, MergeBoxes(waiting));
        return;
      }
      unshown.delete(i);
      for (const box of MergeBoxes(waiting)) {
        const image = painter.Patch(s, box);
        notify({ type: 'patch', index: i, x: Math.round(box[0] * s.ratio),
          y: Math.round(box[1] * s.ratio), image: image }, [image.data.buffer]);
      }
    });
    items.length = m.itemCount;
    for (const [k, item] of m.changes) items[k] = item;
    const shownItems = items.filter((item) => item);
    for (const box of Whole(MergeBoxes(boxes), shownItems)) Compose(box, shownItems);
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
          // The page's own canvas where the engine runs beside it and cannot be handed one.
          canvas = m.canvas || document.getElementById(m.canvasId);
          ctx = canvas.getContext('2d', { alpha: false });
          width = m.width;
          height = m.height;
          background = m.background;
          Resize(m.scale);
          return LoadFonts(m.fonts);
        case 'resize':
          Resize(m.scale);
          painter.Rescale(m.scale);
          return undefined;
        case 'background':
          background = m.background;
          return undefined;
        case 'surface':
          unshown.delete(m.index);
          painter.Add(m.index, m.width, m.height, m.background, m.ratio, m.place);
          return undefined;
        case 'frame':
          return Frame(m);
        case 'pictures':
          return painter.Pictures();
        case 'images':
          return painter.Images();
        case 'image': {
          // Read from a copy: reading the shown canvas back would slow down its drawing.
          const copy = typeof OffscreenCanvas === 'function'
            ? new OffscreenCanvas(canvas.width, canvas.height)
            : Object.assign(document.createElement('canvas'),
              { width: canvas.width, height: canvas.height });
          const copyCtx = copy.getContext('2d', { willReadFrequently: true });
          copyCtx.drawImage(canvas, 0, 0);
          return copyCtx.getImageData(0, 0, copy.width, copy.height);
        }
        default:
          return undefined;
      }
    }
  };
}
