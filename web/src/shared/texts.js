// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's texts by id, and a text's %1, %2 … filled in, as the core's FillText does.
import { Texts } from 'catalogue';

export function Text(id) {
  const text = Texts[id];
  if (text === undefined) throw new Error(`the catalogue has no text ${id}`);
  return text;
}

// The text of id with %1, %2 … replaced by the arguments, in order; a %N without its argument
// stays as it is.
export function Filled(id, ...args) {
  return Text(id).replace(/%([1-9])/g,
    (mark, n) => (n <= args.length ? String(args[n - 1]) : mark));
}
