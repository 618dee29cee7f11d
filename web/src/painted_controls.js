// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the page draws into the window's canvas (compositor.js) instead of letting the
// browser draw them: those that change every frame while the engine runs, and whatever lies
// under them, so that the canvas holds every picture in between and the stacking stays the
// window's. Their HTML elements stay where they are, still and see-through, for the focus,
// the pointer and screen readers.
'use strict';

var QuindaraPaintedControls = (function () {
  const { Kind } = QuindaraConstants;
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

  // An item of the compositor: whether it is seen, and what to draw as plain data (the drawing
  // is the compositor's, which may run in a worker): its box in the window now, the client
  // area of the picture box it lies in, which clips it as the page's does, and its picture.
  function Item(window, i) {
    const c = window.controls[i];
    let clip = null;
    for (let p = c.container; p >= 0; p = window.controls[p].container) {
      if (window.controls[p].kind === Kind.PictureBox) {
        clip = window.clientBox(p);
        break;
      }
    }
    let describe;
    switch (c.kind) {
      case Kind.Label:
      case Kind.SunkenLabel:
      case Kind.FlatLabel: {
        c.el.classList.add('painted-face', 'painted-text');
        // A hidden label has no layout to read: it is measured when first drawn.
        let text = window.seen(i) ? MeasureText(c) : null;
        const border = c.kind === Kind.Label ? 0 : 1;
        describe = (b) => {
          if (text === null) text = MeasureText(c);
          return {
            kind: 'label', face: [b[0] + border, b[1] + border, b[2] - border, b[3] - border],
            text: c.caption, font: text.font, colour: c.colour, x: b[0] + text.left,
            baseline: b[1] + text.baseline
          };
        };
        break;
      }
      case Kind.Frame:
      case Kind.FlatFrame:
      case Kind.RectangleShape:
        // A frame's face; a rectangle, whole.
        c.el.classList.add(c.kind === Kind.RectangleShape ? 'painted-shape' : 'painted-face');
        describe = () => ({ kind: 'rectangle' });
        break;
      case Kind.CircleShape:
        c.el.classList.add('painted-shape');
        describe = () => ({ kind: 'circle' });
        break;
      default:
        console.error(`the page cannot draw ${c.el.id} into its canvas`);
        describe = () => ({ kind: 'none' });
    }
    return {
      visible: () => window.seen(i),
      describe: () => {
        const box = window.box(i);
        return Object.assign(describe(box), { box: box, clip: clip, fill: c.background });
      }
    };
  }

  // The control drawn by the browser again.
  function Release(c) { c.el.classList.remove('painted-face', 'painted-text', 'painted-shape'); }

  return { Choose: Choose, Item: Item, Release: Release };
})();
