// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's texts by id, in the page's language, and a text's %1, %2 … filled in, as the
// core's FillText does. A text the language's catalogue lacks is the Italian one.
import { Commands, Languages, Texts, Translations } from 'catalogue';

let language = Languages[0];

// The page's language by its code; Italian for a code of none.
export function SetLanguage(code) {
  language = Languages.find((l) => l.code === code) || Languages[0];
}

export function LanguageCode() { return language.code; }
// Whether the page speaks the catalogue's own language, Italian, the first of the list.
export function OwnLanguage() { return language === Languages[0]; }

// Which plural form a number takes, by the language's rule, as port/translation.cpp has them.
function PluralForm(n) {
  if (language.plural === 'ZeroOneOther') return n === 0 || n === 1 ? 0 : 1;
  if (language.plural === 'Slovenian') {
    const r = n % 100;
    return r === 1 ? 0 : r === 2 ? 1 : r === 3 || r === 4 ? 2 : 3;
  }
  return n === 1 ? 0 : 1;
}

function Translated(id, args) {
  const own = (Translations[language.code] || {})[id];
  if (typeof own === 'string') return own;
  if (own && args.length >= own.by) {
    const form = own.forms[Math.min(PluralForm(Number(args[own.by - 1])), own.forms.length - 1)];
    if (form) return form;
  }
  return undefined;
}

export function Text(id) {
  const text = Translated(id, []) ?? Texts[id];
  if (text === undefined) throw new Error(`the catalogue has no text ${id}`);
  return text;
}

// The text of id with %1, %2 … replaced by the arguments, in order; a %N without its argument
// stays as it is.
export function Filled(id, ...args) {
  const text = Translated(id, args) ?? Text(id);
  return text.replace(/%([1-9])/g,
    (mark, n) => (n <= args.length ? String(args[n - 1]) : mark));
}

// A command's title and tooltip in the page's language.
export function CommandTitle(id) {
  return Translated(`comando.${id}`, []) ?? Commands[id].title;
}
export function CommandTip(id) {
  return Translated(`comando.${id}.suggerimento`, []) ?? Commands[id].tip;
}
