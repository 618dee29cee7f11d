// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's texts by id in the page's language, and a text's %1, %2 … filled in, as the
// core's FillText does. Italian is the catalogue's own; another language's texts come from its
// translations, the Italian one where it has none.
import { Commands, Languages, PluralBy, Texts, Translations } from 'catalogue';

let language = Languages[0];

// The language of a code ("de"), the pseudo-language's too; null for none.
export function LanguageOf(code) {
  return Languages.find((l) => l.code === code) || null;
}

export function SetLanguage(code) { language = LanguageOf(code) || Languages[0]; }

export function CurrentLanguage() { return language; }

// Which of a rule's forms a number takes, in the order of port/translation.cpp's PluralForm.
const kPluralForms = {
  OneOther: (n) => (n === 1 ? 0 : 1),
  ZeroOneOther: (n) => (n === 0 || n === 1 ? 0 : 1),
  Slovenian: (n) => {
    const r = n % 100;
    return r === 1 ? 0 : r === 2 ? 1 : r === 3 || r === 4 ? 2 : 3;
  }
};

// The text of an id; a text whose words follow a number in the form that number takes.
function Lookup(id, n) {
  const own = Translations[language.code];
  const text = own && own[id] !== undefined ? own[id] : Texts[id];
  if (text === undefined) throw new Error(`the catalogue has no text ${id}`);
  if (!Array.isArray(text)) return text;
  const form = kPluralForms[language.plural](Math.abs(Math.trunc(Number(n))) || 0);
  return text[Math.min(form, text.length - 1)];
}

export function Text(id) { return Lookup(id, 1); }

// The text of id with %1, %2 … replaced by the arguments, in order; a %N without its argument
// stays as it is. The words of a text that follow a number follow its argument.
export function Filled(id, ...args) {
  const by = PluralBy[id];
  return Lookup(id, by ? args[by - 1] : 1).replace(/%([1-9])/g,
    (mark, n) => (n <= args.length ? String(args[n - 1]) : mark));
}

// A command's title and tip (an empty one has no translation).
function CommandText(id, italian) {
  const own = Translations[language.code];
  return own && own[id] !== undefined ? own[id] : italian;
}
export function CommandTitle(id) { return CommandText(`comando.${id}`, Commands[id].title); }
export function CommandTip(id) {
  return CommandText(`comando.${id}.suggerimento`, Commands[id].tip);
}
