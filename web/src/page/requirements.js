// SPDX-License-Identifier: GPL-3.0-or-later
// What the page needs of the browser, tested before the engine starts. Read first of the
// page's bundle, it marks the page as one whose scripts run: the shell shows, in place of its
// loading line, that they did not where the mark is missing (scripts blocked, or a bundle too
// new for the browser to read). Where the browser lacks what the engine needs, the loading line
// says what instead of waiting for ever.
import { Filled, Text } from '../shared/texts.js';

document.documentElement.classList.add('quindara-runs');

// The catalogue's words for what the browser lacks, none where it has all.
export function Lacking() {
  const lacking = [];
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
    lacking.push('pagina.manca.webassembly');
  let canvas2d = null;
  try {
    canvas2d = document.createElement('canvas').getContext('2d');
  } catch (e) {
    canvas2d = null;
  }
  if (!canvas2d) lacking.push('pagina.manca.canvas');
  return lacking;
}

// The loading line, once the body is there, says what the browser lacks.
export function SayLacking(lacking) {
  const line = document.getElementById('loading');
  line.textContent = Filled('pagina.non-funziona', lacking.map(Text).join(Text('pagina.non-funziona.e')));
  line.hidden = false;
}
