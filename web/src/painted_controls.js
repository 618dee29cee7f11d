// SPDX-License-Identifier: GPL-3.0-or-later
// The controls drawn into the window's canvas (compositor.js) instead of by the browser: those
// that change every frame while the engine runs, and whatever lies under them, so that the
// canvas holds every picture in between and the stacking stays the window's. Their HTML
// elements stay where they are, still and see-through, for the focus, the pointer and screen
// readers. The page chooses and measures them; the engine (engine.js) describes them.
'use strict';

var QuindaraPaintedControls = (function () {
  const { Kind, Role } = QuindaraConstants;
  // The diagram's markers move and the chamber's volume is written every frame.
  const kChanging = ['Spx', 'Spy', 'Sp0', 'Lb1'];

  // The indices of the controls to paint, from the bottom of the stacking up. window: the
  // page's view of its controls, { controls, box(i), clientBox(i) }. A control lies above its
  // container and above the siblings listed after it; whatever a painted control may cover (a
  // moving marker: its container's whole client area) lies in the canvas too, and so does the
  // container that holds a painted control, up to the picture box whose surface it lies on.
  function Choose(window) {
    const { controls } = window;
    const chosen = new Set();
    const Visit = (i, reach) => {
      if (chosen.has(i)) return;
      chosen.add(i);
      const c = controls[i];
      controls.forEach((other, j) => {
        if (j > i && other.container === c.container &&
          QuindaraCompositor.Overlaps(window.box(j), reach)) Visit(j, window.box(j));
      });
      const parent = c.container;
      if (parent >= 0 && controls[parent].kind !== Kind.PictureBox) Visit(parent, window.box(parent));
    };
    for (const name of kChanging) {
      const i = controls.findIndex((c) => c.el.id === name);
      const moves = controls[i].kind === Kind.CircleShape ||
        controls[i].kind === Kind.RectangleShape;
      const container = controls[i].container;
      Visit(i, moves && container >= 0 ? window.clientBox(container) : window.box(i));
    }
    // Stacking order: a container, then its children from the last listed to the first.
    const order = [];
    const Walk = (container) => {
      for (let j = controls.length - 1; j >= 0; --j) {
        if (controls[j].container !== container) continue;
        order.push(j);
        Walk(j);
      }
    };
    Walk(-1);
    return order.filter((i) => chosen.has(i));
  }

  // Where a label's text lies in its box and in which font, read from the page's own layout:
  // the canvas draws it on the very pixels the browser would.
  function MeasureText(c) {
    const scale = c.el.getBoundingClientRect().width / c.el.offsetWidth || 1;
    const box = c.el.getBoundingClientRect();
    const probe = document.createElement('span');
    probe.style.cssText = 'display: inline-block; width: 0; height: 0; vertical-align: baseline';
    c.text.appendChild(probe);
    const left = (c.text.getBoundingClientRect().left - box.left) / scale;
    const baseline = (probe.getBoundingClientRect().bottom - box.top) / scale;
    probe.remove();
    const style = getComputedStyle(c.text);
    return {
      left: left, baseline: baseline,
      font: `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`
    };
  }

  // The geometry of a list of controls ({ kind, container, x, y, width, height, visible }),
  // in window pixels: a control's box is its place within its container's client area plus the
  // containers' (a picture box's lies inside its border); it is seen when it and its containers
  // are visible.
  function View(controls) {
    function Box(index) {
      const c = controls[index];
      let left = c.x, top = c.y;
      for (let i = c.container; i >= 0; i = controls[i].container) {
        const inset = controls[i].kind === Kind.PictureBox ? 1 : 0;
        left += controls[i].x + inset;
        top += controls[i].y + inset;
      }
      return [left, top, left + c.width, top + c.height];
    }

    function ClientBox(index) {
      const b = Box(index);
      return controls[index].kind === Kind.PictureBox ? [b[0] + 1, b[1] + 1, b[2] - 1, b[3] - 1]
        : b;
    }

    function Seen(index) {
      for (let i = index; i >= 0; i = controls[i].container) if (!controls[i].visible) return false;
      return true;
    }

    return { controls: controls, box: Box, clientBox: ClientBox, seen: Seen };
  }

  // Marks a control drawn into the canvas: its element stays, see-through.
  function Mark(c) {
    const label = c.kind === Kind.Label || c.kind === Kind.SunkenLabel || c.kind === Kind.FlatLabel;
    if (label) c.el.classList.add('painted-face', 'painted-text');
    else if (c.kind === Kind.RectangleShape || c.kind === Kind.CircleShape) {
      c.el.classList.add('painted-shape');
    } else if (c.kind === Kind.Frame || c.kind === Kind.FlatFrame) {
      c.el.classList.add('painted-face');
    } else {
      console.error(`the page cannot draw ${c.el.id} into its canvas`);
    }
    return label;
  }

  // Whether two descriptions of a painted control (plain data: numbers, strings, arrays, objects
  // and nulls) are alike.
  function Same(a, b) {
    if (a === b) return true;
    if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
    const keys = Object.keys(a);
    if (keys.length !== Object.keys(b).length) return false;
    return keys.every((key) => Same(a[key], b[key]));
  }

  // What the compositor draws of a painted control, as plain data: its box in the window now,
  // the client area of the picture box it lies in, which clips it as the page's does, and its
  // picture. window: { controls, box(i), clientBox(i) }, from the engine's copy of the
  // controls; text: where a label's text lies in its box (MeasureText), or none yet.
  function Describe(window, i, text) {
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

  // The control drawn by the browser again.
  function Release(c) { c.el.classList.remove('painted-face', 'painted-text', 'painted-shape'); }

  // The system colours, as the desktop window's style has them, and the colour of a role.
  const kWindow = '#ffffff';
  const kWindowText = '#000000';
  const kButtonFace = '#efefef';

  function Hex(rgb) { return '#' + (rgb | 0x1000000).toString(16).slice(1); }

  function ColourOf(role, rgb, fallback) {
    switch (role) {
      case Role.Window: return kWindow;
      case Role.WindowText: return kWindowText;
      case Role.ButtonFace: return kButtonFace;
      case Role.Fixed: return Hex(rgb);
      default: return fallback;
    }
  }

  return {
    View: View, Choose: Choose, MeasureText: MeasureText, Mark: Mark, Release: Release,
    Describe: Describe, Same: Same, Hex: Hex, ColourOf: ColourOf, kWindow: kWindow,
    kWindowText: kWindowText, kButtonFace: kButtonFace
  };
})();
