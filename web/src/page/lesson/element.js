// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the page the lesson tools add, none of them part of the window, are made so.
export function Element(tag, id, className) {
  const el = document.createElement(tag);
  if (id) el.id = id;
  if (className) el.className = className;
  return el;
}
