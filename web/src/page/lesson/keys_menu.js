// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson tools' keys (Ctrl+D the instruments, Ctrl+E the data file, Ctrl+S the window's
// picture, Ctrl+Shift+V the axes' values, Ctrl+L slow motion, Esc; Ctrl+P stays the browser's:
// it prints), the diagram's menu (right click, long
// touch, the menu key) and the pointer over the diagram, which asks for the readout.
import { Commands, LessonEvent } from 'catalogue';
import { CommandTitle } from '../../shared/texts.js';
import { Push } from '../link.js';
import { AskData, AskLink } from './downloads.js';
import { SavePicture } from './pictures.js';
import { CloseNotice } from './preset.js';
import {
  AskReadout, HideReadout, HideReadoutLater, KeepReadout, kReadoutGap, OverDiagram, ReadoutAsked
} from './readout.js';
import { CycleSlowMotion, ToggleAxisValues, ViewChecked } from './views.js';

const kLongPressMs = 550;
const kTouchSlop = 10;

let menu = null;
let longPress = null;
let menuReturnFocus = null;

// (A control hidden with the focus on it leaves the focus to Go: page/updates.js.)
function ToggleInstruments() { Push(LessonEvent.ToggleInstruments); }

// What each command the page offers does, by its id in the catalogue.
const kActions = {
  strumenti: ToggleInstruments,
  dati: AskData,
  finestra: () => SavePicture('finestra'),
  diagramma: () => SavePicture('diagramma'),
  collegamento: AskLink,
  valori: ToggleAxisValues,
  lento: CycleSlowMotion,
};

// The page's commands with a key of Ctrl (and Shift) and a letter, by the letter, "shift+"
// before it with Shift: Ctrl+D, Ctrl+E, Ctrl+S, Ctrl+L, Ctrl+Shift+V.
function LetterKeys() {
  const keys = {};
  for (const [id, command] of Object.entries(Commands)) {
    const letter = /^Ctrl\+(Shift\+)?([A-Z])$/.exec(command.key);
    if (letter && command.frontEnds !== 'desktop' && kActions[id])
      keys[(letter[1] ? 'shift+' : '') + letter[2].toLowerCase()] = kActions[id];
  }
  return keys;
}
const kKeys = LetterKeys();

export function OnKey(e) {
  // Esc closes the menu or the notice first, and only that.
  if (e.key === 'Escape') {
    if (CloseMenu(true) || CloseNotice()) {
      e.preventDefault();
      e.stopPropagation();
    }
    return;
  }
  if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
  // By the letter, or by the key's place where the layout writes no Latin letter.
  const keys = kKeys;
  const letter = /^[a-z]$/i.test(e.key) ? e.key.toLowerCase() : e.code.replace(/^Key/, '')
    .toLowerCase();
  const action = keys[(e.shiftKey ? 'shift+' : '') + letter];
  if (!action) return;
  e.preventDefault();
  if (!e.repeat) action();
}

// The diagram's menu.
function OpenMenu(x, y) {
  HideReadout();
  if (menu.hidden) menuReturnFocus = document.activeElement;
  menu.hidden = false;
  const w = menu.offsetWidth, h = menu.offsetHeight;
  const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
  menu.style.left = Math.max(0, Math.min(x, vw - w)) + 'px';
  menu.style.top = Math.max(0, Math.min(y, vh - h)) + 'px';
  menu.querySelector('[role^=menuitem]').focus();
}

function CloseMenu(restoreFocus) {
  if (menu.hidden) return false;
  menu.hidden = true;
  if (restoreFocus && menuReturnFocus && menuReturnFocus.focus) menuReturnFocus.focus();
  menuReturnFocus = null;
  return true;
}

function OnMenuKey(e) {
  const items = Array.from(menu.querySelectorAll('[role^=menuitem]'));
  const at = items.indexOf(document.activeElement);
  const step = { ArrowDown: 1, ArrowUp: -1 }[e.key];
  if (step !== undefined) {
    e.preventDefault();
    items[(at + step + items.length) % items.length].focus();
  } else if (e.key === 'Home' || e.key === 'End') {
    e.preventDefault();
    items[e.key === 'Home' ? 0 : items.length - 1].focus();
  } else if (e.key === 'Tab') {
    e.preventDefault();
    CloseMenu(true);
  }
}

export function BuildMenu() {
  menu = document.createElement('div');
  menu.id = 'lesson-menu';
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', CommandTitle('menu'));
  menu.hidden = true;
  // Each item: its name on the page (data-action), text, key and what it does.
  const items = Object.entries(Commands)
    .filter(([, c]) => c.inDiagramMenu && c.frontEnds !== 'desktop')
    .map(([name, c]) => [name, CommandTitle(name), c.key, c.key.replace(/Ctrl\+/, 'Control+'),
      kActions[name]]);
  for (const [name, text, key, shortcut, action] of items) {
    const item = document.createElement('button');
    item.type = 'button';
    // The views' entries are checked while on.
    const checked = ViewChecked(name);
    item.setAttribute('role', checked === undefined ? 'menuitem' : 'menuitemcheckbox');
    if (checked !== undefined) item.setAttribute('aria-checked', checked ? 'true' : 'false');
    item.dataset.action = name;
    item.tabIndex = -1;
    const label = document.createElement('span');
    label.textContent = text;
    item.appendChild(label);
    if (key) {
      const hint = document.createElement('span');
      hint.className = 'key';
      hint.setAttribute('aria-hidden', 'true');
      hint.textContent = key;
      item.appendChild(hint);
      item.setAttribute('aria-keyshortcuts', shortcut);
    }
    item.addEventListener('click', () => {
      CloseMenu(true);
      action();
    });
    menu.appendChild(item);
  }
  menu.addEventListener('keydown', OnMenuKey);
  document.body.appendChild(menu);
  document.addEventListener('pointerdown', (e) => {
    if (!menu.hidden && !menu.contains(e.target)) CloseMenu(false);
  }, true);
  window.addEventListener('blur', () => CloseMenu(false));
}

function CancelLongPress() {
  if (longPress === null) return;
  clearTimeout(longPress.timer);
  longPress = null;
}

// The pointer over the diagram: the readout beside it, and the menu.
export function WatchDiagram() {
  const pct = document.getElementById('Pct');
  pct.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    CancelLongPress();
    const r = pct.getBoundingClientRect();
    // From the keyboard (the menu key, Shift+F10) the menu opens at the box's corner.
    const fromKeys = e.clientX < r.left || e.clientX > r.right || e.clientY < r.top ||
      e.clientY > r.bottom || (e.clientX === 0 && e.clientY === 0);
    if (fromKeys) OpenMenu(r.left + 24, r.top + 24);
    else OpenMenu(e.clientX, e.clientY);
  });
  pct.addEventListener('pointermove', (e) => {
    if (longPress && Math.hypot(e.clientX - longPress.x, e.clientY - longPress.y) > kTouchSlop)
      CancelLongPress();
    if (e.pointerType === 'touch' && !longPress && !ReadoutAsked()) return;
    if (OverDiagram(e.target) && menu.hidden) AskReadout(e.clientX, e.clientY);
    else if (e.pointerType !== 'touch') HideReadout();
  });
  pct.addEventListener('pointerleave', (e) => {
    if (e.pointerType !== 'touch') HideReadout();
  });
  pct.addEventListener('pointerdown', (e) => {
    if (e.pointerType !== 'touch' || !OverDiagram(e.target)) return;
    KeepReadout();
    AskReadout(e.clientX, e.clientY);
    CancelLongPress();
    longPress = {
      x: e.clientX, y: e.clientY,
      // The menu opens beside the finger, not under it, where the lifting would press it.
      timer: setTimeout(() => {
        longPress = null;
        OpenMenu(e.clientX + kReadoutGap, e.clientY + kReadoutGap);
      }, kLongPressMs)
    };
  });
  const lift = (e) => {
    if (e.pointerType !== 'touch') return;
    CancelLongPress();
    HideReadoutLater();
  };
  pct.addEventListener('pointerup', lift);
  pct.addEventListener('pointercancel', lift);
}
