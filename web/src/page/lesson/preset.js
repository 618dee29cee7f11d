// SPDX-License-Identifier: GPL-3.0-or-later
// The address's preset and the notice: the query handed to the module, bounded; the preset
// applied once start-up's picture is shown, as clicks would be; the notice of refused
// parameters, which the other tools use for their failures too.
import { AddressBounds, LessonEvent } from 'catalogue';
import { Filled, Text } from '../../shared/texts.js';
import { Push } from '../link.js';
import { Element } from './element.js';

// An address may be megabytes long: the module is handed at most this many parameters, each
// cut to a length no valid one reaches (so that it stays invalid, and its message names it).
const kMaxParameters = AddressBounds.parameters;
const kMaxParameterLength = AddressBounds.length;

let query = null;
let droppedParameters = 0;
let presetApplied = false;
let notice = null;

// The address's query, bounded; the parameters dropped are counted for the notice.
export function AddressQuery() {
  if (query !== null) return query;
  const search = location.search.replace(/^\?/, '');
  const kept = [];
  droppedParameters = 0;
  for (let start = 0; start <= search.length;) {
    let end = search.indexOf('&', start);
    if (end < 0) end = search.length;
    if (end > start) {
      if (kept.length < kMaxParameters) {
        kept.push(search.slice(start, Math.min(end, start + kMaxParameterLength)));
      } else {
        ++droppedParameters;
      }
    }
    start = end + 1;
  }
  query = kept.join('&');
  return query;
}

// Start-up's picture is shown: the address's preset is applied.
export function StartUpDone() { Push(LessonEvent.Preset); }

export function PresetApplied() { presetApplied = true; }

// For the tests: whether the address's settings are in place.
export function IsPresetApplied() { return presetApplied; }

// The notice of refused parameters: read by screen readers as it appears, closed by its
// button or Escape, and the focus stays where start-up put it.
export function ShowNotice(lines) {
  if (lines.length === 0) return;
  notice.hidden = false;
  const text = notice.querySelector('.text');
  text.textContent = '';
  for (const line of lines) {
    const p = document.createElement('p');
    p.textContent = line;
    text.appendChild(p);
  }
}

export function CloseNotice() {
  if (notice.hidden) return false;
  notice.hidden = true;
  return true;
}

export function PresetNotice(messages) {
  const lines = messages ? messages.split('\n') : [];
  if (droppedParameters === 1)
    lines.push(Filled('pagina.indirizzo.uno', kMaxParameters));
  else if (droppedParameters > 1)
    lines.push(Filled('pagina.indirizzo.molti', droppedParameters, kMaxParameters));
  ShowNotice(lines);
}

export function BuildNotice() {
  notice = Element('div', 'lesson-notice', 'lesson-notice');
  notice.setAttribute('role', 'alert');
  notice.hidden = true;
  notice.appendChild(Element('div', '', 'text'));
  const close = Element('button', 'lesson-notice-close', 'close');
  close.type = 'button';
  close.textContent = Text('pagina.avviso.chiudi');
  close.addEventListener('click', CloseNotice);
  notice.appendChild(close);
  document.body.appendChild(notice);
}
