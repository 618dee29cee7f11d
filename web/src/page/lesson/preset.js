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

// A parameter as the address writes it, cut to at most limit characters where the cut splits
// neither an escape (%XX) nor a character: the escapes of a UTF-8 sequence, or a UTF-16 pair.
export function CutParameter(text, limit) {
  if (text.length <= limit) return text;
  let end = limit;
  const percent = text.lastIndexOf('%', end - 1);
  if (percent >= 0 && end - percent < 3) end = percent;
  const last = text.charCodeAt(end - 1);
  if (last >= 0xD800 && last <= 0xDBFF) end -= 1;
  // The escapes just before the cut, back to the lead byte of the last sequence.
  let at = end;
  while (at >= 3 && text[at - 3] === '%' && /^[0-9A-Fa-f]{2}$/.test(text.slice(at - 2, at))) {
    at -= 3;
    const byte = parseInt(text.slice(at + 1, at + 3), 16);
    if ((byte & 0xC0) !== 0x80) {
      const length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      if ((end - at) / 3 < length) end = at;
      break;
    }
  }
  return text.slice(0, end);
}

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
        kept.push(CutParameter(search.slice(start, end), kMaxParameterLength));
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
