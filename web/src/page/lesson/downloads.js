// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads and the link: the files offered with dated names (the data file as the module's
// bytes), "Copia collegamento" in the title bar and the link it copies, which reproduces the
// settings, and the short word that says it was copied.
import { LessonEvent } from 'catalogue';
import { Push } from '../link.js';
import { Element } from './element.js';
import { ShowNotice } from './preset.js';

// How long a short word (and the readout after a touch) stays.
export const kStatusMs = 2500;

let status = null;
let statusTimer = null;
// For the tests: the last link made.
let lastLink = null;

// Names made of the local date and time, as quindara-dati-20261225-0930.csv.
export function FileName(kind, extension) {
  const d = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `quindara-${kind}-${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}-` +
    `${two(d.getHours())}${two(d.getMinutes())}.${extension}`;
}

export function Download(blob, name) {
  const url = URL.createObjectURL(blob);
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.hidden = true;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// The file's bytes, UTF-8 with its byte-order mark.
export function DataReady(csv) {
  Download(new Blob([csv], { type: 'text/csv;charset=utf-8' }), FileName('dati', 'csv'));
}

export function AskData() { Push(LessonEvent.Data); }

export function AskLink() { Push(LessonEvent.Link); }

// A short word under the title bar's entry, which screen readers read and which goes again
// by itself.
function Status(text) {
  status.textContent = text;
  status.hidden = false;
  const r = document.getElementById('CopiaCollegamento').getBoundingClientRect();
  const vw = document.documentElement.clientWidth;
  status.style.top = Math.round(r.bottom + 6) + 'px';
  status.style.left = Math.round(Math.max(0, Math.min(r.right, vw) - status.offsetWidth)) + 'px';
  clearTimeout(statusTimer);
  statusTimer = setTimeout(() => {
    status.hidden = true;
    status.textContent = '';
  }, kStatusMs);
}

// The link: this page's address with the query of the current settings.
export function LinkReady(settings) {
  const base = location.href.replace(/[?#].*$/, '');
  const link = settings ? `${base}?${settings}` : base;
  lastLink = link;
  const copied = () => Status('Collegamento copiato');
  const byHand = () => {
    if (CopyBySelection(link)) copied();
    else ShowNotice(['Il collegamento non si può copiare da qui: ' + link]);
  };
  if (navigator.clipboard && navigator.clipboard.writeText)
    navigator.clipboard.writeText(link).then(copied, byHand);
  else byHand();
}

export function LastLink() { return lastLink; }

// Where the clipboard's interface is refused (an old browser, a page without permission).
function CopyBySelection(text) {
  const area = document.createElement('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  area.className = 'lesson-offscreen';
  const focused = document.activeElement;
  document.body.appendChild(area);
  area.select();
  let done = false;
  try {
    done = document.execCommand('copy');
  } catch (e) {
    done = false;
  }
  area.remove();
  if (focused && focused.focus) focused.focus();
  return done;
}

export function BuildStatus() {
  status = Element('div', 'lesson-status', 'lesson-status');
  status.setAttribute('role', 'status');
  status.hidden = true;
  document.body.appendChild(status);
}

export function BuildLinkButton() {
  const link = Element('button', 'CopiaCollegamento', 'titlebutton');
  link.type = 'button';
  link.textContent = 'Copia collegamento';
  link.title = "Copia l'indirizzo che riapre Quindara con le impostazioni di ora";
  link.addEventListener('click', AskLink);
  // Among the title bar's tools, left of the full screen's at its end.
  const tools = document.getElementById('titletools');
  tools.insertBefore(link, tools.firstChild);
}
