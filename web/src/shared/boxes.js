// SPDX-License-Identifier: GPL-3.0-or-later
// Box arithmetic of the window's pictures, shared by the page (which chooses the painted
// controls) and the engine's worker (which composes them). Boxes are [left, top, right, bottom)
// in the window's logical pixels.

export function Union(a, b) {
  return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]),
    Math.max(a[3], b[3])];
}

function Area(b) { return (b[2] - b[0]) * (b[3] - b[1]); }

export function Overlaps(a, b) { return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]; }

// Whether box a holds all of box b.
export function Holds(a, b) {
  return a[0] <= b[0] && a[1] <= b[1] && a[2] >= b[2] && a[3] >= b[3];
}

// Joins boxes whose union covers little more than the two did. (A frame has dozens of boxes:
// the unions tried are not made as arrays.)
export function MergeBoxes(boxes) {
  const kept = [];
  for (const box of boxes) {
    let l = box[0], t = box[1], r = box[2], b = box[3], joined = false;
    for (let i = 0; i < kept.length;) {
      const k = kept[i];
      const ul = Math.min(k[0], l), ut = Math.min(k[1], t);
      const ur = Math.max(k[2], r), ub = Math.max(k[3], b);
      if ((ur - ul) * (ub - ut) <= Area(k) + (r - l) * (b - t) + 64) {
        l = ul;
        t = ut;
        r = ur;
        b = ub;
        joined = true;
        kept.splice(i, 1);
        i = 0;
      } else {
        ++i;
      }
    }
    kept.push(joined ? [l, t, r, b] : box);
  }
  return kept;
}
