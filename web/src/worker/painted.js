// SPDX-License-Identifier: GPL-3.0-or-later
// The painted controls (page/painted.js chose them) as the compositor draws them: each described
// as plain data by the engine from its copy of the controls.
import { Kind } from 'catalogue';

// Whether two descriptions of a painted control (plain data: numbers, strings, arrays, objects
// and nulls) are alike.
export function Same(a, b) {
  if (a === b) return true;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  return keys.every((key) => Same(a[key], b[key]));
}

// What the compositor draws of a painted control, as plain data: its box in the window now,
// the client area of the picture box it lies in, which clips it as the page's does, and its
// picture. window: { controls, box(i), clientBox(i) }, from the engine's copy of the
// controls; text: where a label's text lies in its box (page/painted.js's MeasureText), or
// none yet.
export function Describe(window, i, text) {
  const c = window.controls[i];
  let clip = null;
  for (let p = c.container; p >= 0; p = window.controls[p].container) {
    if (window.controls[p].kind === Kind.PictureBox) {
      clip = window.clientBox(p);
      break;
    }
  }
  const b = window.box(i);
  let d;
  switch (c.kind) {
    case Kind.Label:
    case Kind.SunkenLabel:
    case Kind.FlatLabel: {
      const border = c.kind === Kind.Label ? 0 : 1;
      d = { kind: 'label', face: [b[0] + border, b[1] + border, b[2] - border, b[3] - border] };
      if (text) {
        Object.assign(d, { text: c.caption, font: text.font, colour: c.colour,
          x: b[0] + text.left, baseline: b[1] + text.baseline });
      }
      break;
    }
    case Kind.Frame:
    case Kind.FlatFrame:
    case Kind.RectangleShape:
      // A frame's face; a rectangle, whole.
      d = { kind: 'rectangle' };
      break;
    case Kind.CircleShape:
      d = { kind: 'circle' };
      break;
    default:
      d = { kind: 'none' };
  }
  return Object.assign(d, { box: b, clip: clip, fill: c.background });
}
