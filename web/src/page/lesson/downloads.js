// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads and the link: the files offered with dated names (the data file as the module's
// bytes), the link's button in the title bar and the link it copies, which reproduces the
// settings, and the short word that says it was copied.
import { Commands, LessonEvent, ProposedFileName } from 'catalogue';
import { CommandTip, CommandTitle, Filled, Text } from '../../shared/texts.js';
import { Push } from '../link.js';
import { Element } from './element.js';
import { ShowNotice } from './preset.js';

// How long a short word (and the readout after a touch) stays.
export const kStatusMs = 2500;

let status = null;
let statusTimer = null;
// For the tests: the last link made.
let lastLink = null;

// The name a command's file is offered under, made of the local date and time to the second (a
// browser that does not rename downloads would otherwise overwrite a file of the same minute),
// as quindara-dati-20261225-093015.csv.
export function FileName(command) {
  const d = new Date();
  const two = (n) => String(n).padStart(2, '0');
  const date = `${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}-` +
    `${two(d.getHours())}${two(d.getMinutes())}${two(d.getSeconds())}`;
  return ProposedFileName.replace(/%([1-3])/g,
    (mark, n) => [command, date, Commands[command].extension][n - 1]);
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
  Download(new Blob([csv], { type: Commands.dati.mimeType }), FileName('dati'));
}

export function AskData() { Push(LessonEvent.Data); }

export function AskLink() { Push(LessonEvent.Link); }

// A short word under the title bar's entry, which screen readers read and which goes again
// by itself.
export function Status(text) {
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
  const copied = () => Status(Text('pagina.collegamento.copiato'));
  const byHand = () => {
    if (CopyBySelection(link)) copied();
    else ShowNotice([Filled('pagina.collegamento.a-mano', link)]);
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
  link.textContent = CommandTitle('collegamento');
  link.title = CommandTip('collegamento');
  link.addEventListener('click', AskLink);
  // Among the title bar's tools, left of the full screen's at its end.
  const tools = document.getElementById('titletools');
  tools.insertBefore(link, tools.firstChild);
}
