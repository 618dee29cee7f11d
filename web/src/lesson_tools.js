// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson tools of the page: the address's preset and its notice, the instruments (Ctrl+D),
// the data file (Ctrl+E), the pictures of the window (Ctrl+S) and of the diagram, the link that
// reproduces the settings, the diagram's menu and the readout of the point under the pointer.
// What the core computes (the preset's steps and messages, the data file, the link's query, the
// readout) is asked of the module through the page's event queue and comes back through
// lesson_library.js; the pictures are made here from the page's own pixel buffers and its DOM.
'use strict';

var QuindaraLesson = (function () {
  const Event = QuindaraConstants.LessonEvent;
  // An address may be megabytes long: the module is handed at most this many parameters, each
  // cut to a length no valid one reaches (so that it stays invalid, and its message names it).
  const kMaxParameters = 64;
  const kMaxParameterLength = 256;
  const kLongPressMs = 550;
  const kTouchSlop = 10;
  const kStatusMs = 2500;
  // The pointer's readout keeps this far (CSS pixels) from the pointer and the current point.
  const kReadoutGap = 14;

  let query = null;
  let droppedParameters = 0;
  // Where the readout is shown: the pointer's place in the viewport, or null while hidden.
  let readoutAt = null;
  let readoutAtmY = null;
  // Where the window lay in the viewport, and the readout's box there, when it was placed.
  let readoutWindow = null;
  let readoutBox = null;
  let readoutHideTimer = null;
  let longPress = null;
  let menuReturnFocus = null;
  let statusTimer = null;
  const elements = {};
  // For the tests: the last link made, the last file offered for download, the notice's lines,
  // and whether the address's settings are in place.
  const state = { link: null, download: null, notice: null, presetApplied: false };

  function Queue(event) {
    if (QuindaraPage.state.closed) return;
    QuindaraPage.queueEvent(event);
  }

  // The address's query, bounded; the parameters dropped are counted for the notice.
  function AddressQuery() {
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

  // Names made of the local date and time, as quindara-dati-20261225-0930.csv.
  function FileName(kind, extension) {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `quindara-${kind}-${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}-` +
      `${two(d.getHours())}${two(d.getMinutes())}.${extension}`;
  }

  function Download(blob, name) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.hidden = true;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    state.download = { name: name, size: blob.size };
  }

  // A short word under the title bar's entry, which screen readers read and which goes again
  // by itself.
  function Status(text) {
    const status = elements.status;
    status.textContent = text;
    status.hidden = false;
    const r = document.getElementById('CopiaCollegamento').getBoundingClientRect();
    const vw = document.documentElement.clientWidth;
    status.style.top = Math.round(r.bottom + 6) + 'px';
    status.style.left = Math.round(Math.max(0, Math.min(r.right, vw) - status.offsetWidth)) + 'px';
    clearTimeout(statusTimer);
    statusTimer = setTimeout(() => {
      elements.status.hidden = true;
      elements.status.textContent = '';
    }, kStatusMs);
  }

  // The notice of refused parameters: read by screen readers as it appears, closed by its
  // button or Escape, and the focus stays where start-up put it.
  function ShowNotice(lines) {
    if (lines.length === 0) return;
    const notice = elements.notice;
    notice.hidden = false;
    const text = notice.querySelector('.text');
    text.textContent = '';
    for (const line of lines) {
      const p = document.createElement('p');
      p.textContent = line;
      text.appendChild(p);
    }
    state.notice = lines.slice();
  }

  function CloseNotice() {
    if (elements.notice.hidden) return false;
    elements.notice.hidden = true;
    return true;
  }

  function PresetNotice(messages) {
    const lines = messages ? messages.split('\n') : [];
    if (droppedParameters === 1)
      lines.push(`Indirizzo troppo lungo: un parametro oltre i primi ${kMaxParameters} è stato ` +
        'ignorato.');
    else if (droppedParameters > 1)
      lines.push(`Indirizzo troppo lungo: ${droppedParameters} parametri oltre i primi ` +
        `${kMaxParameters} sono stati ignorati.`);
    ShowNotice(lines);
  }

  // The link: this page's address with the query of the current settings.
  function LinkReady(settings) {
    const base = location.href.replace(/[?#].*$/, '');
    const link = settings ? `${base}?${settings}` : base;
    state.link = link;
    const copied = () => Status('Collegamento copiato');
    const byHand = () => {
      if (CopyBySelection(link)) copied();
      else ShowNotice(['Il collegamento non si può copiare da qui: ' + link]);
    };
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(link).then(copied, byHand);
    else byHand();
  }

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

  // The file's bytes, UTF-8 with its byte-order mark.
  function DataReady(csv) {
    Download(new Blob([csv], { type: 'text/csv;charset=utf-8' }), FileName('dati', 'csv'));
  }

  // Pictures. The window's canvas (compositor.js) and the surfaces' own pixel buffers give the
  // drawings exactly; the controls above them are the page's own elements, drawn by the browser
  // from a copy of them in an SVG picture, with the canvases left transparent so that the
  // drawings show through.

  // The element's place within root, in CSS pixels of the window (unscaled).
  function OffsetWithin(el, root) {
    let x = 0, y = 0;
    for (let e = el; e && e !== root && e.offsetParent; e = e.offsetParent) {
      x += e.offsetLeft + e.offsetParent.clientLeft;
      y += e.offsetTop + e.offsetParent.clientTop;
    }
    return [x, y];
  }

  function PageStyle() {
    return Array.from(document.querySelectorAll('style')).map((s) => s.textContent).join('\n');
  }

  // The controls the page paints into the window's canvas rather than letting the browser draw
  // them (painted_controls.js): their elements are see-through, and lie where the control was
  // when it began to be painted.
  const kPaintedClasses = ['painted-face', 'painted-text', 'painted-shape', 'composed'];

  // The copy of root for the SVG picture: omitted controls removed, the pictures of the
  // buttons and the sun as images, a text box's text as its content, canvases left
  // transparent and the elements under them without a background of their own (the pixels put
  // first give it). shown: the painted controls the picture does not hold, drawn by the browser
  // in the copy at their places now.
  function ControlsCopy(root, omit, shown) {
    const copy = root.cloneNode(true);
    const originals = root.querySelectorAll('*');
    const copies = copy.querySelectorAll('*');
    const drop = [];
    for (let i = 0; i < originals.length; ++i) {
      const o = originals[i], c = copies[i];
      if (omit.includes(o.id)) drop.push(c);
      if (o.tagName === 'TEXTAREA') c.textContent = o.value;
      if (shown && !omit.includes(o.id) && o.offsetParent !== null &&
          kPaintedClasses.some((k) => o.classList.contains(k))) {
        c.classList.remove(...kPaintedClasses);
        const place = QuindaraPage.placeOf(o.id);
        const at = OffsetWithin(o, root);
        const left = parseFloat(o.style.left) || 0, top = parseFloat(o.style.top) || 0;
        const [x, y] = [place.left - shown.left - (at[0] - left), place.top - shown.top -
          (at[1] - top)];
        c.style.transform = x !== left || y !== top ? `translate(${x - left}px, ${y - top}px)` : '';
      }
      if (o.tagName !== 'CANVAS') continue;
      if (o.classList.contains('surface') || o.parentNode === root) {
        for (let e = c.parentNode; e && e !== copy.parentNode; e = e.parentNode)
          e.style.background = 'transparent';
        c.style.visibility = 'hidden';
      } else {
        const img = document.createElement('img');
        img.src = o.toDataURL();
        img.setAttribute('style', o.getAttribute('style') || '');
        img.className = o.className;
        c.replaceWith(img);
      }
    }
    for (const c of drop) c.remove();
    copy.style.background = 'transparent';
    return copy;
  }

  function LoadImage(url) {
    return new Promise((resolve, reject) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = () => reject(new Error('il disegno dei controlli non si è caricato'));
      img.src = url;
    });
  }

  // The picture of root (the window, or the diagram box) at the device pixels it is drawn
  // with, as a canvas. The window: its canvas as composed, with the painted controls, then the
  // gauge's buffer where it is shown. The diagram: its buffer alone, inside the box's border,
  // and every control of it but those omitted drawn by the browser. Everything is taken at one
  // moment: the window's canvas and then the surfaces' pixels are asked for at once, and the
  // worker answers each with every frame sent before.
  async function Compose(root, omit) {
    const diagram = root.id !== 'Frm';
    const windowImage = diagram ? null : QuindaraPage.windowImage();
    const pictures = await QuindaraPage.surfacePictures();
    const ratio = pictures[1].ratio;
    const buffers = [];
    if (diagram) {
      buffers.push({ image: pictures[1].image, x: root.clientLeft, y: root.clientTop });
    } else {
      for (const p of pictures) {
        if (p.place || !p.element.checkVisibility()) continue;
        const [x, y] = OffsetWithin(p.element, root);
        buffers.push({ image: p.image, x: x, y: y });
      }
    }
    const width = root.offsetWidth, height = root.offsetHeight;
    const background = getComputedStyle(root).backgroundColor;
    // The controls, in a copy of the window placed as the page places them.
    const box = diagram ? QuindaraPage.placeOf(root.id) : null;
    const copy = ControlsCopy(root, omit, box);
    let body = copy;
    if (diagram) {
      copy.style.left = '0px';
      copy.style.top = '0px';
      copy.style.zIndex = '';
      body = document.createElement('div');
      body.id = 'Frm';
      body.setAttribute('style', `position: relative; width: ${width}px; height: ${height}px; ` +
        'background: transparent');
      body.appendChild(copy);
    }
    // The copy inherits what the window inherits on the page.
    const page = document.createElement('div');
    const inherited = getComputedStyle(document.getElementById('Frm').parentNode);
    for (const property of ['font-family', 'font-size', 'font-weight', 'line-height', 'color'])
      page.style.setProperty(property, inherited.getPropertyValue(property));
    const style = document.createElement('style');
    style.textContent = PageStyle();
    page.appendChild(style);
    page.appendChild(body);
    const out = document.createElement('canvas');
    out.width = Math.round(width * ratio);
    out.height = Math.round(height * ratio);
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${out.width}" ` +
      `height="${out.height}" viewBox="0 0 ${width} ${height}"><foreignObject x="0" y="0" ` +
      `width="${width}" height="${height}">${new XMLSerializer().serializeToString(page)}` +
      '</foreignObject></svg>';
    // A data address, not a blob's: a picture from a blob would taint the canvas.
    const [composed, controls] = await Promise.all([windowImage,
      LoadImage('data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg))]);
    const ctx = out.getContext('2d');
    ctx.fillStyle = background;
    ctx.fillRect(0, 0, out.width, out.height);
    if (composed) ctx.putImageData(composed, 0, 0);
    for (const b of buffers)
      ctx.putImageData(b.image, Math.round(b.x * ratio), Math.round(b.y * ratio));
    ctx.drawImage(controls, 0, 0, out.width, out.height);
    return out;
  }

  function CanvasBlob(canvas) {
    return new Promise((resolve, reject) => canvas.toBlob(
      (blob) => (blob ? resolve(blob) : reject(new Error('il PNG non si è potuto fare'))),
      'image/png'));
  }

  // The diagram alone: its box, drawing, labels and markers, without the buttons and options
  // that lie on it.
  const kNotInDiagram = ['BtPp', 'BtPm', 'BtClear', 'Frm1', 'Frm2', 'Lb2'];

  async function SavePicture(which) {
    if (QuindaraPage.state.closed) return;
    const diagram = which === 'diagramma';
    const root = document.getElementById(diagram ? 'Pct' : 'Frm');
    try {
      const canvas = await Compose(root, diagram ? kNotInDiagram : []);
      Download(await CanvasBlob(canvas), FileName(which, 'png'));
    } catch (e) {
      ShowNotice([`L'immagine non si è potuta salvare: ${e.message}.`]);
    }
  }

  // (A control hidden with the focus on it leaves the focus to Go: page.js.)
  function ToggleInstruments() { Queue(Event.ToggleInstruments); }

  const kActions = {
    dati: () => Queue(Event.Data),
    finestra: () => SavePicture('finestra'),
    diagramma: () => SavePicture('diagramma'),
    collegamento: () => Queue(Event.Link)
  };

  // The keys. Ctrl+P stays the browser's: it prints.
  function OnKey(e) {
    // Esc closes the menu or the notice first, and only that.
    if (e.key === 'Escape') {
      if (CloseMenu(true) || CloseNotice()) {
        e.preventDefault();
        e.stopPropagation();
      }
      return;
    }
    if (!(e.ctrlKey || e.metaKey) || e.altKey || e.shiftKey) return;
    // By the letter, or by the key's place where the layout writes no Latin letter.
    const keys = { d: ToggleInstruments, e: kActions.dati, s: kActions.finestra };
    const letter = /^[a-z]$/i.test(e.key) ? e.key.toLowerCase() : e.code.replace(/^Key/, '')
      .toLowerCase();
    const action = keys[letter];
    if (!action) return;
    e.preventDefault();
    if (!e.repeat) action();
  }

  // The diagram's menu.
  function OpenMenu(x, y) {
    const menu = elements.menu;
    HideReadout();
    if (menu.hidden) menuReturnFocus = document.activeElement;
    menu.hidden = false;
    const w = menu.offsetWidth, h = menu.offsetHeight;
    const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
    menu.style.left = Math.max(0, Math.min(x, vw - w)) + 'px';
    menu.style.top = Math.max(0, Math.min(y, vh - h)) + 'px';
    menu.querySelector('[role=menuitem]').focus();
  }

  function CloseMenu(restoreFocus) {
    const menu = elements.menu;
    if (menu.hidden) return false;
    menu.hidden = true;
    if (restoreFocus && menuReturnFocus && menuReturnFocus.focus) menuReturnFocus.focus();
    menuReturnFocus = null;
    return true;
  }

  function OnMenuKey(e) {
    const items = Array.from(elements.menu.querySelectorAll('[role=menuitem]'));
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

  function BuildMenu() {
    const menu = document.createElement('div');
    menu.id = 'lesson-menu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', 'Diagramma');
    menu.hidden = true;
    const items = [
      ['dati', 'Salva i dati', 'Ctrl+E', 'Control+E'],
      ['finestra', 'Salva la finestra', 'Ctrl+S', 'Control+S'],
      ['diagramma', 'Salva il diagramma', '', ''],
      ['collegamento', 'Copia collegamento', '', '']
    ];
    for (const [action, text, key, shortcut] of items) {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.dataset.action = action;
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
        kActions[action]();
      });
      menu.appendChild(item);
    }
    menu.addEventListener('keydown', OnMenuKey);
    document.body.appendChild(menu);
    document.addEventListener('pointerdown', (e) => {
      if (!menu.hidden && !menu.contains(e.target)) CloseMenu(false);
    }, true);
    window.addEventListener('blur', () => CloseMenu(false));
    return menu;
  }

  // The pointer over the diagram. Its place goes to the module in twips of the diagram box;
  // the readout comes back and is shown beside the pointer, away from the current point.
  function DiagramElement() { return QuindaraPage.surfaceElement(1); }

  function OverDiagram(target) {
    const pct = document.getElementById('Pct');
    return pct.contains(target) && !target.closest('button, .frame');
  }

  function AskReadout(clientX, clientY) {
    const diagram = DiagramElement();
    const r = diagram.getBoundingClientRect();
    const scale = r.width / diagram.offsetWidth;
    const twips = { x: (clientX - r.left) / scale * 15, y: (clientY - r.top) / scale * 15 };
    readoutAt = { x: clientX, y: clientY };
    readoutAtmY = QuindaraPage.state.atmY;
    const frm = document.getElementById('Frm').getBoundingClientRect();
    readoutWindow = { left: frm.left, top: frm.top, scale: scale };
    if (!QuindaraPage.state.closed) QuindaraPage.pointerAt(twips, Event.Pointer);
  }

  function ReadoutReady(text) {
    const tip = elements.readout;
    if (!text || readoutAt === null) {
      tip.hidden = true;
      readoutBox = null;
      QuindaraPage.follow('Sp0', false);
      return;
    }
    tip.textContent = text;
    tip.hidden = false;
    // While it shows, the current point's place comes at every frame.
    QuindaraPage.follow('Sp0', true);
    PlaceReadout();
  }

  function Overlap(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  // The current point's marker in the viewport, with a margin, from its place in the window
  // (its element lies still while the page paints it into the window's canvas).
  function CurrentPoint() {
    const p = QuindaraPage.placeOf('Sp0');
    const { left, top, scale } = readoutWindow;
    const g = kReadoutGap / 2;
    return {
      left: left + p.left * scale - g, top: top + p.top * scale - g,
      right: left + (p.left + p.width) * scale + g, bottom: top + (p.top + p.height) * scale + g
    };
  }

  // Beside the pointer, in the first corner around it that keeps clear of the current point
  // and inside the viewport.
  function PlaceReadout() {
    const tip = elements.readout;
    const w = tip.offsetWidth, h = tip.offsetHeight;
    const point = CurrentPoint();
    const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
    const { x, y } = readoutAt;
    const g = kReadoutGap;
    const corners = [[x + g, y - g - h], [x - g - w, y - g - h], [x + g, y + g], [x - g - w, y + g],
      [x - w / 2, y - 2 * g - h], [x - w / 2, y + 2 * g]];
    let best = null;
    for (const [left, top] of corners) {
      const box = { left: left, top: top, right: left + w, bottom: top + h };
      const inside = left >= 0 && top >= 0 && left + w <= vw && top + h <= vh;
      const clear = !Overlap(box, point);
      const score = (clear ? 2 : 0) + (inside ? 1 : 0);
      if (best === null || score > best.score) best = { left: left, top: top, score: score };
      if (score === 3) break;
    }
    const left = Math.round(Math.max(0, Math.min(best.left, vw - w)));
    const top = Math.round(Math.max(0, Math.min(best.top, vh - h)));
    tip.style.left = left + 'px';
    tip.style.top = top + 'px';
    readoutBox = { left: left, top: top, right: left + w, bottom: top + h };
  }

  // At every frame shown while the readout shows: the current point may have moved under it
  // (during a run), and the pressure scale may have changed (a setting, an arrow). Only
  // arithmetic unless it must move: the page stays still while the engine runs.
  function FrameShown() {
    if (readoutBox === null || readoutAt === null) return;
    if (QuindaraPage.state.atmY !== readoutAtmY) AskReadout(readoutAt.x, readoutAt.y);
    if (Overlap(readoutBox, CurrentPoint())) PlaceReadout();
  }

  function HideReadout() {
    readoutAt = null;
    readoutBox = null;
    elements.readout.hidden = true;
    QuindaraPage.follow('Sp0', false);
    clearTimeout(readoutHideTimer);
  }

  function CancelLongPress() {
    if (longPress === null) return;
    clearTimeout(longPress.timer);
    longPress = null;
  }

  function WatchDiagram() {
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
      if (e.pointerType === 'touch' && !longPress && readoutAt === null) return;
      if (OverDiagram(e.target) && elements.menu.hidden) AskReadout(e.clientX, e.clientY);
      else if (e.pointerType !== 'touch') HideReadout();
    });
    pct.addEventListener('pointerleave', (e) => {
      if (e.pointerType !== 'touch') HideReadout();
    });
    pct.addEventListener('pointerdown', (e) => {
      if (e.pointerType !== 'touch' || !OverDiagram(e.target)) return;
      clearTimeout(readoutHideTimer);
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
      clearTimeout(readoutHideTimer);
      readoutHideTimer = setTimeout(HideReadout, kStatusMs);
    };
    pct.addEventListener('pointerup', lift);
    pct.addEventListener('pointercancel', lift);
  }

  function Element(tag, id, className) {
    const el = document.createElement(tag);
    if (id) el.id = id;
    if (className) el.className = className;
    return el;
  }

  // The pieces of the page the tools add: none of them is part of the window.
  function Build() {
    const notice = Element('div', 'lesson-notice', 'lesson-notice');
    notice.setAttribute('role', 'alert');
    notice.hidden = true;
    notice.appendChild(Element('div', '', 'text'));
    const close = Element('button', 'lesson-notice-close', 'close');
    close.type = 'button';
    close.textContent = 'Chiudi';
    close.addEventListener('click', CloseNotice);
    notice.appendChild(close);
    document.body.appendChild(notice);
    elements.notice = notice;

    const status = Element('div', 'lesson-status', 'lesson-status');
    status.setAttribute('role', 'status');
    status.hidden = true;
    document.body.appendChild(status);
    elements.status = status;

    const readout = Element('div', 'lesson-readout', 'lesson-readout');
    readout.setAttribute('aria-hidden', 'true');
    readout.hidden = true;
    document.body.appendChild(readout);
    elements.readout = readout;

    const link = Element('button', 'CopiaCollegamento', 'titlebutton');
    link.type = 'button';
    link.textContent = 'Copia collegamento';
    link.title = "Copia l'indirizzo che riapre Quindara con le impostazioni di ora";
    link.addEventListener('click', kActions.collegamento);
    // Among the title bar's tools, left of the full screen's at its end.
    const tools = document.getElementById('titletools');
    tools.insertBefore(link, tools.firstChild);

    elements.menu = BuildMenu();
  }

  return {
    // Once the window's controls are built.
    start: function () {
      Build();
      WatchDiagram();
      document.addEventListener('keydown', OnKey, true);
    },
    // The address's preset is applied once start-up's picture is shown, as clicks would be.
    startUpDone: function () { Queue(Event.Preset); },
    addressQuery: AddressQuery,
    presetNotice: PresetNotice,
    presetApplied: function () { state.presetApplied = true; },
    frameShown: FrameShown,
    dataReady: DataReady,
    linkReady: LinkReady,
    readoutReady: ReadoutReady,
    // For the tests.
    state: state,
    compose: function (which) {
      return Compose(document.getElementById(which === 'diagramma' ? 'Pct' : 'Frm'),
        which === 'diagramma' ? kNotInDiagram : []);
    }
  };
})();
