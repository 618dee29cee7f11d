// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: the address's `lingua` (its last value the page knows; the core's
// preset checks them all and tells of a bad one), else the one chosen in the title bar's
// Lingua and kept in the browser's local storage, else Italian. It is chosen as the page's
// head is read, so that every text the page writes and the engine it starts speak it; the
// shell's own texts, written in Italian before any script, follow once the body is there.
import { LanguageParameter, Languages } from 'catalogue';
import { CommandTitle, CurrentLanguage, LanguageOf, SetLanguage, Text } from '../shared/texts.js';

const kStorageKey = 'quindara.lingua';

// The parameters of the address's query as name and value, decoded as the core decodes them.
function Decoded(text) {
  try {
    return decodeURIComponent(text.replace(/\+/g, ' '));
  } catch (e) {
    return null;
  }
}

function AddressLanguage() {
  let chosen = null;
  for (const part of location.search.replace(/^\?/, '').split('&')) {
    const at = part.indexOf('=');
    if (at < 0 || Decoded(part.slice(0, at)) !== LanguageParameter) continue;
    const value = Decoded(part.slice(at + 1));
    const language = value === null ? null : LanguageOf(value.toLowerCase());
    if (language) chosen = language;
  }
  return chosen;
}

function StoredLanguage() {
  try {
    const language = LanguageOf(localStorage.getItem(kStorageKey));
    return language && language.listed ? language : null;
  } catch (e) {
    return null;  // storage refused (a file page in some browsers, private modes)
  }
}

// Chooses the language, and marks the root with it; the loading line waits unseen for its
// text where it is not Italian.
export function ChooseLanguage() {
  const language = AddressLanguage() || StoredLanguage() || Languages[0];
  SetLanguage(language.code);
  document.documentElement.lang = language.code;
  if (language !== Languages[0]) document.documentElement.classList.add('quindara-translating');
}

export function LanguageCode() { return CurrentLanguage().code; }

// The shell's texts in the page's language, once the body is there. (Its <noscript> text,
// which no script can change, stays Italian.)
export function TranslateShell() {
  const root = document.documentElement;
  if (!root.classList.contains('quindara-translating')) return;
  const texts = [['loading', Text('pagina.caricamento')], ['notrun', Text('pagina.script-fermi')],
    ['restart', Text('pagina.riapri')]];
  for (const [id, text] of texts) document.getElementById(id).textContent = text;
  document.querySelector('#closed > div').textContent = Text('pagina.chiusa');
  const full = document.getElementById('fullscreen');
  full.title = CommandTitle('schermo-intero');
  full.setAttribute('aria-label', CommandTitle('schermo-intero'));
  root.classList.remove('quindara-translating');
}

// The address without its `lingua`, so that the choice kept decides.
function AddressWithoutLanguage() {
  const base = location.href.replace(/[?#].*$/, '');
  const kept = location.search.replace(/^\?/, '').split('&').filter((part) => part !== '' &&
    Decoded(part.slice(0, part.indexOf('=') < 0 ? part.length : part.indexOf('='))) !==
      LanguageParameter);
  return base + (kept.length > 0 ? `?${kept.join('&')}` : '') + location.hash;
}

function Choose(code) {
  try {
    localStorage.setItem(kStorageKey, code);
  } catch (e) {
    console.log(`language: not kept (${e})`);
  }
  const address = AddressWithoutLanguage();
  if (address === location.href) location.reload();
  else location.replace(address);
}

// The title bar's Lingua, at the start of its tools: the languages offered, each by its own
// name, the page's selected.
export function BuildLanguageChoice() {
  const select = document.createElement('select');
  select.id = 'Lingua';
  select.className = 'titleselect';
  select.title = Text('lingua.menu');
  select.setAttribute('aria-label', Text('lingua.menu'));
  for (const language of Languages.filter((l) => l.listed)) {
    const option = document.createElement('option');
    option.value = language.code;
    option.lang = language.code;
    option.textContent = language.name;
    option.selected = language === CurrentLanguage();
    select.appendChild(option);
  }
  // The pseudo-language of the tests is offered by no menu; while shown, it is named.
  if (!CurrentLanguage().listed) {
    const option = document.createElement('option');
    option.value = CurrentLanguage().code;
    option.textContent = CurrentLanguage().name;
    option.selected = true;
    select.appendChild(option);
  }
  select.addEventListener('change', () => Choose(select.value));
  const tools = document.getElementById('titletools');
  tools.insertBefore(select, tools.firstChild);
}
