// SPDX-License-Identifier: GPL-3.0-or-later
// The surfaces' pictures: each kept in a buffer of device pixels, as the desktop window keeps
// it in an image, drawn on by the module's primitives and by restoring kept copies. The engine
// (engine.js) records the module's calls as commands (Recorder) and applies them once a frame,
// where the window's canvas is composed (compositor.js).
import { Holds, MergeBoxes, Union } from '../shared/boxes.js';

// The commands, each its code and then its arguments, as numbers.
// Invalidate: a box of the window to compose again, in its logical pixels.
const Op = { Clear: 1, Line: 2, Rect: 3, Arc: 4, Circle: 5, Save: 6, Restore: 7, Invalidate: 8 };

// The pixel side.
export function Painter() {
  const surfaces = [];

  // The desktop window draws with an aliased one-pixel pen: along a line it lights, in each
  // column (or row, for a steep line) that the line crosses, the pixel that holds the line's
  // point at the column's centre, both ends included; a point at x falls on pixel floor(x).
  // The same pixels are set here, whole, in the surface's colour.

  // An RGB colour as a pixel of the buffer (bytes R, G, B, A in memory).
  function Pixel(rgb) {
    return (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff)) >>> 0;
  }

  // The surface of that index, width x height logical pixels at ratio device pixels each,
  // on a background (RGB), at its place in the window (null: a canvas of its own).
  function Add(index, width, height, background, ratio, place) {
    const image = new ImageData(Math.round(width * ratio), Math.round(height * ratio));
    surfaces[index] = {
      width: width, height: height, ratio: image.width / width, image: image,
      pixels: new Uint32Array(image.data.buffer), background: Pixel(background), colour: 0,
      place: place,
      // The pixels drawn on since the last clear, as a box; the boxes drawn since the picture
      // was last saved or restored; the copies kept, and the one the picture last matched;
      // the boxes not yet shown. Boxes are [left, top, right, bottom) in logical pixels.
      drawn: null, cleared: false, drawnOver: [], snapshots: new Map(), current: null,
      dirty: []
    };
    Clear(index);
  }

  // The box within the surface, or null when nothing of it is.
  function Clip(s, left, top, right, bottom) {
    left = Math.max(0, left);
    top = Math.max(0, top);
    right = Math.min(s.width, right);
    bottom = Math.min(s.height, bottom);
    return left < right && top < bottom ? [left, top, right, bottom] : null;
  }

  // The device pixels of a box of logical pixels: [start, end) of columns and rows.
  function Device(s, box) {
    const r = s.ratio;
    return [Math.round(box[0] * r), Math.round(box[1] * r), Math.round(box[2] * r),
      Math.round(box[3] * r)];
  }

  // Sets the pixels of the box [left, right) x [top, bottom) to a colour.
  function Fill(s, left, top, right, bottom, pixel) {
    const box = Clip(s, left, top, right, bottom);
    if (box === null) return;
    Track(s, box);
    SetPixels(s, box[0], box[1], box[2], box[3], pixel);
  }

  // Marks a box as drawn on: to be shown, and restored or erased later. A line or an arc is
  // one box, not one a run of its pixels: fewer boxes cost less to join than the pixels
  // they add.
  function Track(s, box) {
    s.drawn = s.drawn ? Union(s.drawn, box) : box;
    if (s.current !== null) PushBox(s.drawnOver, box);
    PushBox(s.dirty, box);
  }

  // Adds a box to a list to be joined, unless the last one holds it, in place of the last ones
  // it holds: a panel is filled and then outlined in the same place, and joining boxes costs
  // more the more there are.
  function PushBox(list, box) {
    if (list.length > 0 && Holds(list[list.length - 1], box)) return;
    while (list.length > 0 && Holds(box, list[list.length - 1])) list.pop();
    list.push(box);
  }

  // Rows narrower than this are set or copied pixel by pixel: for a short row the call of
  // fill() or set() costs more than the pixels (a rectangle's outline has sides a pixel wide).
  const kShortRow = 16;

  // Sets the device pixels of the box [left, right) x [top, bottom) of logical pixels.
  function SetPixels(s, left, top, right, bottom, pixel) {
    const r = s.ratio, w = s.image.width, pixels = s.pixels;
    const x0 = Math.round(left * r), x1 = Math.round(right * r);
    const y0 = Math.round(top * r), y1 = Math.round(bottom * r);
    if (x1 - x0 < kShortRow) {
      for (let y = y0, at = y0 * w; y < y1; ++y, at += w)
        for (let x = x0; x < x1; ++x) pixels[at + x] = pixel;
    } else {
      for (let y = y0, at = y0 * w; y < y1; ++y, at += w) pixels.fill(pixel, at + x0, at + x1);
    }
  }

  // Copies the device pixels of a box of logical pixels from a kept copy of the picture.
  function CopyPixels(s, box, copy) {
    const r = s.ratio, w = s.image.width, pixels = s.pixels;
    const x0 = Math.round(box[0] * r), x1 = Math.round(box[2] * r);
    const y0 = Math.round(box[1] * r), y1 = Math.round(box[3] * r);
    if (x1 - x0 < kShortRow) {
      for (let y = y0, at = y0 * w; y < y1; ++y, at += w)
        for (let x = at + x0, end = at + x1; x < end; ++x) pixels[x] = copy[x];
    } else {
      for (let y = y0, at = y0 * w; y < y1; ++y, at += w)
        pixels.set(copy.subarray(at + x0, at + x1), at + x0);
    }
  }

  // Erases the whole picture; only what was drawn since the last clear needs erasing.
  function Clear(index) {
    const s = surfaces[index];
    const box = s.cleared ? s.drawn : [0, 0, s.width, s.height];
    s.cleared = true;
    s.current = null;
    s.drawnOver = [];
    if (box !== null) Fill(s, box[0], box[1], box[2], box[3], s.background);
    s.drawn = null;
  }

  function SaveSnapshot(index, key) {
    const s = surfaces[index];
    s.snapshots.set(key, s.pixels.slice());
    s.current = key;
    s.drawnOver = [];
  }

  function RestoreSnapshot(index, key) {
    const s = surfaces[index];
    const copy = s.snapshots.get(key);
    if (!copy) return;
    const boxes = s.current === key ? MergeBoxes(s.drawnOver) : [[0, 0, s.width, s.height]];
    for (const box of boxes) {
      CopyPixels(s, box, copy);
      s.dirty.push(box);
    }
    if (s.current !== key) s.drawn = [0, 0, s.width, s.height];
    s.current = key;
    s.drawnOver = [];
  }

  // Sets the pixels of the segment, as runs along its major axis; the box they lie in is
  // added to bounds ([left, top, right, bottom], empty while left >= right), not yet tracked.
  function Segment(s, x1, y1, x2, y2, bounds) {
    const dx = x2 - x1, dy = y2 - y1;
    const steep = Math.abs(dy) > Math.abs(dx);
    // Along the major axis u, the minor axis v.
    let u1 = steep ? y1 : x1, v1 = steep ? x1 : y1, u2 = steep ? y2 : x2, v2 = steep ? x2 : y2;
    if (u1 > u2) {
      [u1, u2] = [u2, u1];
      [v1, v2] = [v2, v1];
    }
    const slope = u2 > u1 ? (v2 - v1) / (u2 - u1) : 0;
    // Only the part over the surface is walked: the rest would be clipped, and a line may be
    // far longer than the surface (the diagram's ticks grow with the atmospheric line).
    const extent = steep ? s.height : s.width;
    const first = Math.max(Math.floor(u1), -1), last = Math.min(Math.floor(u2), extent);
    let runStart = first, runV = null;
    for (let u = first; u <= last + 1; ++u) {
      let v = null;
      if (u <= last) {
        const at = Math.min(Math.max(u + 0.5, u1), u2);
        v = Math.floor(v1 + (at - u1) * slope);
      }
      if (v !== runV) {
        if (runV !== null) {
          // The run, clipped to the surface.
          const left = Math.max(0, steep ? runV : runStart);
          const top = Math.max(0, steep ? runStart : runV);
          const right = Math.min(s.width, steep ? runV + 1 : u);
          const bottom = Math.min(s.height, steep ? u : runV + 1);
          if (left < right && top < bottom) {
            SetPixels(s, left, top, right, bottom, s.colour);
            if (bounds[0] >= bounds[2]) {
              bounds[0] = left;
              bounds[1] = top;
              bounds[2] = right;
              bounds[3] = bottom;
            } else {
              bounds[0] = Math.min(bounds[0], left);
              bounds[1] = Math.min(bounds[1], top);
              bounds[2] = Math.max(bounds[2], right);
              bounds[3] = Math.max(bounds[3], bottom);
            }
          }
        }
        runStart = u;
        runV = v;
      }
    }
  }

  function Line(index, x1, y1, x2, y2, rgb) {
    const s = surfaces[index];
    s.colour = Pixel(rgb);
    const box = [0, 0, 0, 0];
    Segment(s, x1, y1, x2, y2, box);
    if (box[0] < box[2]) Track(s, box);
  }

  function Rect(index, x1, y1, x2, y2, rgb, filled) {
    const s = surfaces[index];
    s.colour = Pixel(rgb);
    const left = Math.floor(Math.min(x1, x2)), right = Math.floor(Math.max(x1, x2)) + 1;
    const top = Math.floor(Math.min(y1, y2)), bottom = Math.floor(Math.max(y1, y2)) + 1;
    if (filled) {
      Fill(s, left, top, right, bottom, s.colour);
      return;
    }
    Fill(s, left, top, right, top + 1, s.colour);
    Fill(s, left, bottom - 1, right, bottom, s.colour);
    Fill(s, left, top, left + 1, bottom, s.colour);
    Fill(s, right - 1, top, right, bottom, s.colour);
  }

  // Counter-clockwise on the screen from start to end (a circle is the arc from 0 to a full
  // turn), as chords of about two pixels, which lie within a hundredth of a pixel of the
  // curve for the radii drawn here.
  function Arc(index, cx, cy, radius, start, end, rgb) {
    const s = surfaces[index];
    s.colour = Pixel(rgb);
    let span = end - start;
    if (span < 0) span += 2 * Math.PI;
    const steps = Math.max(8, Math.ceil(span * radius / 2));
    let px = cx + radius * Math.cos(start), py = cy - radius * Math.sin(start);
    const bounds = [0, 0, 0, 0];
    for (let i = 1; i <= steps; ++i) {
      const a = start + span * i / steps;
      const x = cx + radius * Math.cos(a), y = cy - radius * Math.sin(a);
      Segment(s, px, py, x, y, bounds);
      px = x;
      py = y;
    }
    if (bounds[0] < bounds[2]) Track(s, bounds);
  }

  // Runs count numbers of recorded commands (Recorder); the boxes of the window they
  // invalidate go to invalid.
  function Apply(c, count, invalid) {
    for (let i = 0; i < count;) {
      switch (c[i]) {
        case Op.Clear:
          Clear(c[i + 1]);
          i += 2;
          break;
        case Op.Line:
          Line(c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5], c[i + 6]);
          i += 7;
          break;
        case Op.Rect:
          Rect(c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5], c[i + 6], c[i + 7] !== 0);
          i += 8;
          break;
        case Op.Arc:
          Arc(c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5], c[i + 6], c[i + 7]);
          i += 8;
          break;
        case Op.Circle:
          Arc(c[i + 1], c[i + 2], c[i + 3], c[i + 4], 0, 2 * Math.PI, c[i + 5]);
          i += 6;
          break;
        case Op.Save:
          SaveSnapshot(c[i + 1], c[i + 2]);
          i += 3;
          break;
        case Op.Restore:
          RestoreSnapshot(c[i + 1], c[i + 2]);
          i += 3;
          break;
        case Op.Invalidate:
          invalid.push([c[i + 1], c[i + 2], c[i + 3], c[i + 4]]);
          i += 5;
          break;
        default:
          throw new Error(`unknown drawing command ${c[i]}`);
      }
    }
  }

  // The boxes of the surface not yet shown, joined; taken.
  function TakeDirty(index) {
    const s = surfaces[index];
    if (s.dirty.length === 0) return [];
    const boxes = MergeBoxes(s.dirty);
    s.dirty = [];
    return boxes;
  }

  // The pictures at a new pixel ratio. They are made of whole logical pixels, so each is
  // copied exactly to a buffer at the new ratio and stays sharp.
  function Rescale(s, ratio) {
    const w = Math.round(s.width * ratio), h = Math.round(s.height * ratio);
    const oldW = s.image.width, oldH = s.image.height;
    if (w === oldW && h === oldH) return;
    // For each new column and row, the old one of the same logical pixel.
    const map = (count, newRatio, oldRatio, oldCount) => Array.from({ length: count },
      (_, i) => Math.min(oldCount - 1, Math.round(Math.floor((i + 0.5) / newRatio) * oldRatio)));
    const cols = map(w, w / s.width, oldW / s.width, oldW);
    const rows = map(h, h / s.height, oldH / s.height, oldH);
    const resample = (old) => {
      const out = new Uint32Array(w * h);
      for (let y = 0; y < h; ++y) {
        const from = rows[y] * oldW;
        for (let x = 0; x < w; ++x) out[y * w + x] = old[from + cols[x]];
      }
      return out;
    };
    const pixels = resample(s.pixels);
    for (const [key, copy] of s.snapshots) s.snapshots.set(key, resample(copy));
    s.ratio = w / s.width;
    s.image = new ImageData(w, h);
    s.pixels = new Uint32Array(s.image.data.buffer);
    s.pixels.set(pixels);
    s.dirty = [[0, 0, s.width, s.height]];
  }

  // A cheap fingerprint of a surface's pixels, for the tests: whether its picture changed.
  function Digest(pixels) {
    let h = 2166136261;
    for (let i = 0; i < pixels.length; ++i) h = Math.imul(h ^ pixels[i], 16777619);
    return (h >>> 0).toString(16);
  }

  // A copy of the device pixels of a box of the surface (in logical pixels).
  function Patch(s, box) {
    const [x0, y0, x1, y1] = Device(s, box);
    const out = new ImageData(x1 - x0, y1 - y0);
    const to = new Uint32Array(out.data.buffer), w = s.image.width;
    for (let y = y0; y < y1; ++y)
      to.set(s.pixels.subarray(y * w + x0, y * w + x1), (y - y0) * (x1 - x0));
    return out;
  }

  return {
    surfaces: surfaces,
    Add: Add,
    Apply: Apply,
    TakeDirty: TakeDirty,
    Rescale: (ratio) => surfaces.forEach((s) => s && Rescale(s, ratio)),
    Patch: Patch,
    Device: Device,
    // Of each surface: its size in device pixels and a fingerprint of its pixels; or a copy
    // of its pixels.
    Pictures: () => surfaces.map((s) => ({ width: s.image.width, height: s.image.height,
      digest: Digest(s.pixels) })),
    Images: () => surfaces.map((s) => ({ image: Patch(s, [0, 0, s.width, s.height]),
      ratio: s.ratio }))
  };
}

// The module's drawing calls written down as numbers, a frame's worth at a time, in one
// buffer. The module's coordinates and angles are
// single-precision floats and its colours 24-bit integers: a Float32Array holds them exactly.
export function Recorder() {
  let c = new Float32Array(2048);
  let count = 0;
  const Room = (n) => {
    if (count + n <= c.length) return;
    const bigger = new Float32Array(Math.max(c.length * 2, count + n));
    bigger.set(c.subarray(0, count));
    c = bigger;
  };
  // Writes a command: its code and its n arguments (of at most seven). The slots after them
  // are written too, and taken by the next command.
  const Put = (n, op, a, b, d, e, f, g, h) => {
    Room(8);
    c[count] = op;
    c[count + 1] = a;
    c[count + 2] = b;
    c[count + 3] = d;
    c[count + 4] = e;
    c[count + 5] = f;
    c[count + 6] = g;
    c[count + 7] = h;
    count += n + 1;
  };
  return {
    clear: (index) => Put(1, Op.Clear, index),
    line: (index, x1, y1, x2, y2, rgb) => Put(6, Op.Line, index, x1, y1, x2, y2, rgb),
    rect: (index, x1, y1, x2, y2, rgb, filled) =>
      Put(7, Op.Rect, index, x1, y1, x2, y2, rgb, filled ? 1 : 0),
    arc: (index, cx, cy, radius, start, end, rgb) =>
      Put(7, Op.Arc, index, cx, cy, radius, start, end, rgb),
    circle: (index, cx, cy, radius, rgb) => Put(5, Op.Circle, index, cx, cy, radius, rgb),
    save: (index, key) => Put(2, Op.Save, index, key),
    restore: (index, key) => Put(2, Op.Restore, index, key),
    invalidate: (box) => Put(4, Op.Invalidate, box[0], box[1], box[2], box[3]),
    empty: () => count === 0,
    // The commands recorded since the last take and their count: the buffer itself, valid
    // until the next command is recorded.
    take: function () {
      const taken = { commands: c, count: count };
      count = 0;
      return taken;
    }
  };
}
