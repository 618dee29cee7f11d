// SPDX-License-Identifier: GPL-3.0-or-later
// What the page and the engine's worker both know of the controls: their geometry in the window
// (View) and the colours of their roles.
import { Kind, Role } from 'catalogue';

// The geometry of a list of controls ({ kind, container, x, y, width, height, visible }), in
// window pixels: a control's box is its place within its container's client area plus the
// containers' (a picture box's lies inside its border); it is seen when it and its containers
// are visible.
export function View(controls) {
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

// The system colours, as the desktop window's style has them, and the colour of a role.
export const kWindow = '#ffffff';
export const kWindowText = '#000000';
export const kButtonFace = '#efefef';

export function Hex(rgb) { return '#' + (rgb | 0x1000000).toString(16).slice(1); }

export function ColourOf(role, rgb, fallback) {
  switch (role) {
    case Role.Window: return kWindow;
    case Role.WindowText: return kWindowText;
    case Role.Fixed: return Hex(rgb);
    default: return fallback;
  }
}
