// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: lingua= in the address (a preset, whose bad values the core tells in the
// notice), else the one chosen in the title bar's "Lingua", kept in the browser's storage, else
// Italian. The title bar's choice is kept and the page starts again in it, the address's lingua=
// taken out so that the choice holds. The pseudo-language of the tests, which neither the menu
// nor the address offers, is taken from the storage only.
import { LanguageParameter, Languages } from 'catalogue';
import { CommandTitle, LanguageCode, OwnLanguage, SetLanguage, Text } from '../../shared/texts.js';
import { Element } from './element.js';
import { AddressQuery } from './preset.js';

const kStorageKey = 'quindara.lingua';
const kParameter = LanguageParameter;

function Known(code, listedOnly) {
  const lower = String(code).toLowerCase();
  return Languages.some((l) => l.code === lower && (l.listed || !listedOnly)) ? lower : null;
}

// The address's last valid lingua=, as the core reads the pairs.
function AddressLanguage() {
  let found = null;
  for (const pair of AddressQuery().split('&')) {
    const at = pair.indexOf('=');
    if (at < 0) continue;
    const decode = (t) => {
      try { return decodeURIComponent(t.replace(/\+/g, ' ')); } catch (e) { return t; }
    };
    if (decode(pair.slice(0, at)) !== kParameter) continue;
    found = Known(decode(pair.slice(at + 1)), true) || found;
  }
  return found;
}

function KeptLanguage() {
  try {
    return Known(localStorage.getItem(kStorageKey) || '', false);
  } catch (e) {
    return null;  // storage refused (a file page in some browsers, private modes)
  }
}

// The page's own words that its HTML writes in Italian, in the page's language.
function TranslateShell() {
  const set = (id, text) => {
    const el = document.getElementById(id);
    if (el) el.textContent = text;
  };
  set('loading', Text('pagina.caricamento'));
  set('restart', Text('pagina.riapri'));
  const closed = document.querySelector('#closed div');
  if (closed) closed.textContent = Text('pagina.chiusa');
  const fullScreen = document.getElementById('fullscreen');
  if (fullScreen) {
    fullScreen.title = CommandTitle('schermo-intero');
    fullScreen.setAttribute('aria-label', CommandTitle('schermo-intero'));
  }
  document.documentElement.classList.remove('quindara-translating');
}

// Chooses the page's language before anything shows a text; the code, for the engine.
export function ChoosePageLanguage() {
  SetLanguage(AddressLanguage() || KeptLanguage());
  if (OwnLanguage()) return LanguageCode();
  document.documentElement.lang = LanguageCode();
  // The loading line stays unseen until it has the language's words.
  document.documentElement.classList.add('quindara-translating');
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', TranslateShell);
  else TranslateShell();
  return LanguageCode();
}

function Choose(code) {
  let kept = false;
  try {
    localStorage.setItem(kStorageKey, code);
    kept = localStorage.getItem(kStorageKey) === code;
  } catch (e) {
    kept = false;  // not kept: the address says it instead
  }
  const url = new URL(location.href);
  url.searchParams.delete(kParameter);
  if (!kept) url.searchParams.set(kParameter, code);
  location.href = url.toString();
}

// "Lingua" among the title bar's tools, left of the others, with its menu of the languages.
export function BuildLanguageButton() {
  const button = Element('button', 'Lingua', 'titlebutton');
  button.type = 'button';
  button.textContent = Text('lingua.menu');
  button.setAttribute('aria-haspopup', 'menu');
  const list = Element('div', 'lesson-languages', '');
  list.setAttribute('role', 'menu');
  list.setAttribute('aria-label', Text('lingua.menu'));
  list.hidden = true;
  for (const l of Languages.filter((language) => language.listed || language.code ===
    LanguageCode())) {
    const item = Element('button', '', '');
    item.type = 'button';
    item.setAttribute('role', 'menuitemradio');
    item.setAttribute('aria-checked', String(l.code === LanguageCode()));
    item.lang = l.code;
    item.textContent = l.name;
    item.addEventListener('click', () => {
      list.hidden = true;
      if (l.code !== LanguageCode()) Choose(l.code);
    });
    list.appendChild(item);
  }
  button.addEventListener('click', () => {
    list.hidden = !list.hidden;
    if (list.hidden) return;
    const r = button.getBoundingClientRect();
    list.style.left = Math.max(0, Math.min(r.left, document.documentElement.clientWidth -
      list.offsetWidth)) + 'px';
    list.style.top = r.bottom + 'px';
    list.querySelector('[aria-checked=true]').focus();
  });
  list.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') {
      list.hidden = true;
      button.focus();
      e.stopPropagation();
    }
  });
  document.addEventListener('pointerdown', (e) => {
    if (!list.hidden && !list.contains(e.target) && e.target !== button) list.hidden = true;
  });
  document.body.appendChild(list);
  const tools = document.getElementById('titletools');
  tools.insertBefore(button, tools.firstChild);
}
