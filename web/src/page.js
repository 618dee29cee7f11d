// SPDX-License-Identifier: GPL-3.0-or-later
// The page side of the browser window: the controls as HTML elements, the surfaces the core
// draws on, and the queue of events that the module's event pump takes them from. Nothing here
// calls into the module: every event is queued, and the pump, sleeping until one arrives, is
// woken to take it (a call into a module that sleeps would hang it for good).
'use strict';

var QuindaraPage = (function () {
  // The control table's kinds, the colour roles and the event codes, as the module defines them
  // (printed by page_constants.cpp at build time).
  const { Kind, Role, Event } = QuindaraConstants;
  // The system colours, as the desktop window's style has them.
  const kWindow = '#ffffff';
  const kWindowText = '#000000';
  const kButtonFace = '#efefef';
  const kTickMs = 10;
  const kCatchUpMs = 50;
  // What only screen readers read of a control drawn into the canvas is written at most this
  // often while animating: a change of the page's text wakes the browser's layout.
  const kHeldTextMs = 250;

  const controls = [];
  const surfaces = [];
  const queue = [];
  let windowElement = null;
  // The window's canvas (compositor.js) and the controls drawn into it (painted_controls.js);
  // their new texts not yet written into the page, and when they last were.
  let compositor = null;
  let painted = new Set();
  // Where each painted control lies in the compositor's list.
  let itemOf = new Map();
  const heldTexts = new Map();
  let heldTextsWrittenMs = 0;

  let waiter = null;
  // The timer: its pending timeout, and when its next tick falls due.
  let timer = null;
  let nextTickMs = 0;
  let isClosed = false;
  let startUpShown = false;
  let stopAtFrames = 0;
  const state = {
    framesDrawn: 0, running: false, loopDepth: 0, crankAngle: 0, cycleCount: 0, dispX: 0,
    slideX: 0, atmY: 0, ticks: 0, startUpDone: false, firstPictureMs: null, closed: false,
    // When the frames asked for by markFrame were drawn (performance.now()).
    frameMs: {}
  };

  function Hex(rgb) { return '#' + (rgb | 0x1000000).toString(16).slice(1); }

  function ColourOf(role, rgb, fallback) {
    switch (role) {
      case Role.Window: return kWindow;
      case Role.WindowText: return kWindowText;
      case Role.ButtonFace: return kButtonFace;
      case Role.Fixed: return Hex(rgb);
      default: return fallback;
    }
  }

  function Place(el, left, top, width, height) {
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    if (width !== undefined) {
      el.style.width = width + 'px';
      el.style.height = height + 'px';
    }
  }

  // A canvas of the given logical size whose pixels are the device's at the window's scale;
  // the surfaces are opaque.
  function SharpCanvas(width, height, opaque) {
    const canvas = document.createElement('canvas');
    const ratio = QuindaraFit.ratio();
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    const ctx = canvas.getContext('2d', { alpha: !opaque });
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    return { canvas: canvas, ctx: ctx };
  }

  // A surface keeps its picture in a buffer of device pixels (surfaces.js), in the window
  // canvas's worker, as the desktop window keeps it in an image: the module's primitives are
  // handed over as they come, and what changed is shown once, when the frame is complete and
  // the event pump is about to wait. The engine's and the diagram's surfaces are composed into
  // the window's canvas at their place (in window pixels); the hidden gauge has a canvas of its
  // own, which the worker's pixels reach only while it is shown. element: what screen readers
  // meet of the picture; control: the index of the picture box, for none the window's.
  function AddSurface(index, width, height, background, element, place, control) {
    let canvas = null, ctx = null;
    const ratio = place ? compositor.scale() : QuindaraFit.ratio();
    if (!place) {
      const s = SharpCanvas(width, height, true);
      canvas = s.canvas;
      ctx = s.ctx;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      element.appendChild(canvas);
      element = canvas;
    }
    element.classList.add('surface');
    element.setAttribute('role', 'img');
    const surface = {
      canvas: canvas, ctx: ctx, element: element, place: place, width: width, height: height,
      backgroundCss: background, control: control,
      // The keys of the copies kept of its picture.
      saved: new Set()
    };
    surfaces[index] = surface;
    Blank(surface);
    compositor.addSurface(index, width, height, parseInt(background.slice(1), 16), ratio, place);
    return surface;
  }

  // A surface's own canvas until the worker's pixels reach it: its background.
  function Blank(s) {
    if (!s.canvas) return;
    s.ctx.fillStyle = s.backgroundCss;
    s.ctx.fillRect(0, 0, s.canvas.width, s.canvas.height);
  }

  // Pixels of a surface with a canvas of its own, from the worker. (One drawn before a change
  // of the pixel ratio is followed by the whole picture at the new one.)
  function OnPatch(patch) { surfaces[patch.index].ctx.putImageData(patch.image, patch.x, patch.y); }

  // The engine is drawn left of the diagram box: its surface ends where the box begins. (Right
  // of it, above and below the box, the window shows its plain background.)
  function FitWindowSurface(width) {
    const old = surfaces[0];
    AddSurface(0, width, old.height, old.backgroundCss, old.element, { left: 0, top: 0 }, -1);
  }

  // The pictures of the arrow buttons and of the sun, drawn as the desktop window draws them,
  // and again at each new pixel ratio.
  const pictures = [];

  function Picture(width, height, draw) {
    const p = SharpCanvas(width, height);
    draw(p);
    pictures.push({ canvas: p.canvas, width: width, height: height, draw: draw });
    return p.canvas;
  }

  function RedrawPictures() {
    const ratio = QuindaraFit.ratio();
    for (const picture of pictures) {
      const canvas = picture.canvas;
      canvas.width = Math.round(picture.width * ratio);
      canvas.height = Math.round(picture.height * ratio);
      const ctx = canvas.getContext('2d');
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      picture.draw({ canvas: canvas, ctx: ctx });
    }
  }

  function ArrowPicture(up) {
    const canvas = Picture(19, 18, (p) => DrawArrow(p, up));
    canvas.setAttribute('aria-hidden', 'true');
    return canvas;
  }

  function DrawArrow(p, up) {
    const w = 19, h = 18;
    p.ctx.fillStyle = '#ffffff';
    p.ctx.fillRect(0, 0, w, h);
    const tip = up ? 3 : h - 3;
    const base = up ? h - 4 : 4;
    p.ctx.fillStyle = '#000000';
    p.ctx.beginPath();
    p.ctx.moveTo(w / 2, tip);
    p.ctx.lineTo(w - 3, base);
    p.ctx.lineTo(3, base);
    p.ctx.closePath();
    p.ctx.fill();
  }

  function SunPicture() { return Picture(30, 30, DrawSun); }

  function DrawSun(p) {
    const size = 30, rays = 12, disc = 8.0, rayBase = 7.5, rayTip = 14.0;
    const halfRay = Math.PI / rays / 1.6;
    const c = size / 2;
    const at = (angle, radius) => [c + radius * Math.cos(angle), c - radius * Math.sin(angle)];
    p.ctx.strokeStyle = 'rgb(90,60,0)';
    p.ctx.lineWidth = 1;
    p.ctx.fillStyle = 'rgb(255,220,0)';
    for (let i = 0; i < rays; ++i) {
      const a = 2 * Math.PI * i / rays;
      const pts = [at(a - halfRay, rayBase), at(a, rayTip), at(a + halfRay, rayBase)];
      p.ctx.beginPath();
      p.ctx.moveTo(pts[0][0], pts[0][1]);
      p.ctx.lineTo(pts[1][0], pts[1][1]);
      p.ctx.lineTo(pts[2][0], pts[2][1]);
      p.ctx.closePath();
      p.ctx.fill();
      p.ctx.stroke();
    }
    p.ctx.fillStyle = 'rgb(255,236,0)';
    p.ctx.beginPath();
    p.ctx.arc(c, c, disc, 0, 2 * Math.PI);
    p.ctx.fill();
    p.ctx.stroke();
  }

  function Caption(el, text) {
    const span = document.createElement('span');
    span.className = 'text';
    span.textContent = text;
    el.appendChild(span);
    return span;
  }

  function Push(event) {
    if (isClosed) return;
    queue.push(event);
    if (waiter !== null && (!waiter.hold || event < Event.FirstClick)) {
      const wake = waiter.wakeUp;
      waiter = null;
      wake();
    }
  }

  function Click(index) {
    return function (e) {
      e.preventDefault();
      Push(Event.FirstClick + index);
    };
  }

  // Arrow keys move the focus within an option group, from left to right and round.
  function OnGroupKey(e) {
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key];
    if (step === undefined) return;
    const options = Array.from(e.currentTarget.querySelectorAll('[role=radio]'))
      .filter((el) => el.style.display !== 'none')
      .sort((a, b) => a.offsetLeft - b.offsetLeft);
    const at = options.indexOf(document.activeElement);
    if (at < 0) return;
    e.preventDefault();
    options[(at + step + options.length) % options.length].focus();
  }

  function CreateControl(spec) {
    const parent = spec.container < 0 ? windowElement : controls[spec.container].client;
    let el;
    let client = null;
    let text = null;
    const foreground = ColourOf(spec.foregroundRole, spec.foreground, kWindowText);
    switch (spec.kind) {
      case Kind.Frame:
      case Kind.FlatFrame: {
        el = document.createElement('div');
        el.className = spec.kind === Kind.Frame ? 'frame etched' : 'frame flat';
        el.style.background = ColourOf(spec.backgroundRole, spec.background, kButtonFace);
        const edge = document.createElement('div');
        edge.className = 'edge';
        el.appendChild(edge);
        if (spec.kind === Kind.Frame) {
          const light = document.createElement('div');
          light.className = 'edge light';
          el.appendChild(light);
        }
        if (spec.text) {
          text = Caption(el, spec.text);
          text.classList.add('caption');
          text.style.background = el.style.background;
          text.style.color = foreground;
          text.id = spec.name + '-caption';
        } else {
          el.classList.add('nocaption');
        }
        client = el;
        break;
      }
      case Kind.Option:
      case Kind.Button:
      case Kind.PictureButton: {
        el = document.createElement('button');
        el.type = 'button';
        el.className = 'button';
        if (spec.kind === Kind.Option) {
          el.setAttribute('role', 'radio');
          el.setAttribute('aria-checked', 'false');
        }
        if (spec.kind === Kind.PictureButton) {
          el.appendChild(ArrowPicture(spec.name === 'BtPp'));
        } else {
          text = Caption(el, spec.text);
        }
        if (spec.foregroundRole !== Role.Default) el.style.color = foreground;
        el.addEventListener('click', Click(spec.index));
        break;
      }
      case Kind.TextBox: {
        el = document.createElement('textarea');
        el.readOnly = true;
        el.wrap = 'off';
        el.className = 'textbox';
        el.value = spec.text;
        break;
      }
      case Kind.PictureBox: {
        el = document.createElement('div');
        el.className = 'picturebox';
        client = document.createElement('div');
        client.className = 'client';
        Place(client, 0, 0, spec.width - 2, spec.height - 2);
        el.appendChild(client);
        const index = spec.name === 'Pct' ? 1 : 2;
        const background = ColourOf(spec.backgroundRole, spec.background, kWindow);
        if (index === 1 && spec.container < 0) {
          // The diagram lies in the window's canvas; its element here is only for screen
          // readers, and the box shows the canvas through.
          FitWindowSurface(spec.left);
          el.classList.add('composed');
          const picture = document.createElement('div');
          Place(picture, 0, 0, spec.width - 2, spec.height - 2);
          client.appendChild(picture);
          AddSurface(index, spec.width - 2, spec.height - 2, background, picture,
            { left: spec.left + 1, top: spec.top + 1 }, spec.index);
        } else {
          AddSurface(index, spec.width - 2, spec.height - 2, background, client, null,
            spec.index);
        }
        surfaces[index].element.setAttribute('aria-label', spec.name);
        break;
      }
      case Kind.Label:
      case Kind.SunkenLabel:
      case Kind.FlatLabel: {
        el = document.createElement('div');
        el.className = ['label', 'label sunken', 'label flat'][spec.kind - Kind.Label];
        el.style.background = ColourOf(spec.backgroundRole, spec.background, kButtonFace);
        el.style.color = foreground;
        if (spec.foregroundRole === Role.Fixed) el.classList.add('coloured');
        text = Caption(el, spec.text);
        break;
      }
      case Kind.CircleShape:
      case Kind.RectangleShape: {
        el = document.createElement('div');
        el.className = spec.kind === Kind.CircleShape ? 'shape circle' : 'shape';
        const fill = ColourOf(spec.backgroundRole, spec.background, '#ff0000');
        if (spec.kind === Kind.CircleShape) {
          const dot = document.createElement('div');
          dot.className = 'dot';
          const d = Math.min(spec.width, spec.height);
          Place(dot, (spec.width - d) >> 1, (spec.height - d) >> 1, d, d);
          dot.style.background = fill;
          el.appendChild(dot);
        } else {
          el.style.background = fill;
        }
        el.setAttribute('aria-hidden', 'true');
        break;
      }
      case Kind.Picture: {
        el = document.createElement('div');
        el.className = 'picture';
        el.setAttribute('role', 'img');
        el.appendChild(SunPicture());
        break;
      }
    }
    el.id = spec.name;
    el.classList.add('px' + spec.fontPixels);
    if (spec.bold) el.classList.add('bold');
    Place(el, spec.left, spec.top, spec.width, spec.height);
    // The first listed lies on top of its siblings.
    el.style.zIndex = String(1000 - spec.index);
    if (!spec.visible) el.style.display = 'none';
    if (spec.tabIndex >= 0) el.tabIndex = spec.tabIndex + 1;
    parent.appendChild(el);
    // What the canvas needs to draw the control: its caption, colours and whether it is shown.
    controls[spec.index] = {
      el: el, client: client, text: text, kind: spec.kind, container: spec.container,
      left: spec.left, top: spec.top, x: spec.left, y: spec.top, width: spec.width,
      height: spec.height, caption: spec.text, colour: foreground, visible: spec.visible,
      background: spec.kind === Kind.CircleShape || spec.kind === Kind.RectangleShape
        ? ColourOf(spec.backgroundRole, spec.background, '#ff0000')
        : ColourOf(spec.backgroundRole, spec.background, kButtonFace)
    };
  }

  // An option group is named by its frame's caption, and its arrows move the focus.
  function MarkOptionGroups() {
    for (const c of controls) {
      if (c.kind !== Kind.Frame && c.kind !== Kind.FlatFrame) continue;
      if (!c.el.querySelector(':scope > [role=radio]')) continue;
      c.el.setAttribute('role', 'radiogroup');
      if (c.text) c.el.setAttribute('aria-labelledby', c.text.id);
      c.el.addEventListener('keydown', OnGroupKey);
    }
  }

  // The controls were added in stacking order, which their z-index keeps; screen readers read
  // them in the order of the page, which becomes that of reading: from the top, then the left.
  function PutInReadingOrder(container) {
    const children = Array.from(container.children)
      .filter((el) => !el.classList.contains('surface'));
    const at = (el) => [parseFloat(el.style.top) || 0, parseFloat(el.style.left) || 0];
    children.sort((a, b) => at(a)[0] - at(b)[0] || at(a)[1] - at(b)[1]);
    for (const el of children) container.appendChild(el);
  }

  // A description is read from a hidden element that the described one points to.
  function Describe(el, name, description) {
    if (!description) return;
    const text = document.createElement('span');
    text.id = name + '-description';
    text.hidden = true;
    text.textContent = description;
    windowElement.appendChild(text);
    el.setAttribute('aria-describedby', text.id);
  }

  // The names and descriptions the core gives; a picture box's are its canvas's, and a unit is
  // read after the visible text without being seen.
  function DescribeControl(index, name, unit, description) {
    const c = controls[index];
    const surface = c.kind === Kind.PictureBox ? surfaces[c.el.id === 'Pct' ? 1 : 2] : null;
    const el = surface ? surface.element : c.el;
    if (name) el.setAttribute('aria-label', name);
    if (unit && c.text) {
      const unseen = document.createElement('span');
      unseen.className = 'unseen';
      unseen.textContent = unit;
      c.el.appendChild(unseen);
    }
    Describe(el, c.el.id, description);
  }

  function DescribePictures(engineName, engineDescription, windowDescription) {
    surfaces[0].element.setAttribute('aria-label', engineName);
    Describe(surfaces[0].element, 'engine', engineDescription);
    Describe(windowElement, 'Frm', windowDescription);
  }

  function ControlsBuilt(caption, width, height) {
    PutInReadingOrder(windowElement);
    for (const c of controls) if (c.client) PutInReadingOrder(c.client);
    // A document's title collapses runs of spaces; no-break spaces keep them.
    document.title = caption.replace(/ /g, '\u00a0');
    document.getElementById('titletext').textContent = caption;
    Place(windowElement, 0, 0, width, height);
    MarkOptionGroups();
    QuindaraFit.fit();
    QuindaraCaptions.watch(windowElement);
    PaintControls();
    QuindaraLesson.start();
    document.getElementById('BtGo').focus();
    // Start-up runs when the page is first shown.
    const activate = () => {
      if (document.visibilityState !== 'visible') return;
      document.removeEventListener('visibilitychange', activate);
      Push(Event.Activation);
    };
    document.addEventListener('visibilitychange', activate);
    activate();
  }

  // A window's place, size and client area, in window pixels: its place within its
  // container's client area plus the containers' (a picture box's lies inside its border).
  function Box(index) {
    const c = controls[index];
    let left = c.x, top = c.y;
    for (let i = c.container; i >= 0; i = controls[i].container) {
      const inset = controls[i].kind === Kind.PictureBox ? 1 : 0;
      left += controls[i].x + inset;
      top += controls[i].y + inset;
    }
    return [left, top, left + c.width, top + c.height];
  }

  function ClientBox(index) {
    const b = Box(index);
    return controls[index].kind === Kind.PictureBox ? [b[0] + 1, b[1] + 1, b[2] - 1, b[3] - 1] : b;
  }

  function Seen(index) {
    for (let i = index; i >= 0; i = controls[i].container) if (!controls[i].visible) return false;
    return true;
  }

  // The controls that change while animating, and what lies under them, go into the canvas.
  // In forced colours the browser draws them all, in the theme's colours, and the canvas's
  // background is the theme's too.
  function PaintControls() {
    const forced = matchMedia('(forced-colors: active)');
    const choose = () => {
      for (const i of painted) ShowByBrowser(i);
      const view = { controls: controls, box: Box, clientBox: ClientBox, seen: Seen };
      const order = forced.matches ? [] : QuindaraPaintedControls.Choose(view);
      painted = new Set(order);
      itemOf = new Map(order.map((i, k) => [i, k]));
      compositor.setBackground(getComputedStyle(windowElement).backgroundColor);
      compositor.setItems(order.map((i) => QuindaraPaintedControls.Item(view, i)));
    };
    forced.addEventListener('change', choose);
    choose();
  }

  // A control the canvas drew, handed back to the browser as it is now.
  function ShowByBrowser(index) {
    const c = controls[index];
    QuindaraPaintedControls.Release(c);
    heldTexts.delete(index);
    if (c.text) c.text.textContent = c.caption;
    c.el.style.transform = c.x !== c.left || c.y !== c.top
      ? `translate(${c.x - c.left}px, ${c.y - c.top}px)` : '';
  }

  // A painted control's picture is to be composed again where it lies.
  function Repaint(index) {
    if (!painted.has(index)) return;
    compositor.invalidate(Box(index));
    compositor.changed(itemOf.get(index));
  }

  // The texts of painted controls reach the page when the frame loop ends, and while it runs
  // at most every kHeldTextMs.
  function WriteHeldTexts(now) {
    if (heldTexts.size === 0 || (!now && performance.now() - heldTextsWrittenMs < kHeldTextMs))
      return;
    for (const [index, text] of heldTexts) controls[index].text.textContent = text;
    heldTexts.clear();
    heldTextsWrittenMs = performance.now();
  }

  // The pictures at a new pixel ratio (QuindaraFit.ratio()).
  function Resized() {
    const ratio = QuindaraFit.ratio();
    compositor.resize(ratio);
    for (const s of surfaces) if (s) Rescale(s, ratio);
    RedrawPictures();
    FlushAll();
  }

  // A surface's own canvas at a new pixel ratio: cleared, it takes the worker's pixels again
  // once shown.
  function Rescale(s, ratio) {
    const w = Math.round(s.width * ratio), h = Math.round(s.height * ratio);
    if (!s.canvas || (s.canvas.width === w && s.canvas.height === h)) return;
    s.canvas.width = w;
    s.canvas.height = h;
    Blank(s);
  }

  // Shows what changed: once a frame, as the event pump is about to wait.
  function FlushAll() {
    const shown = [];
    surfaces.forEach((s, i) => {
      if (s && !s.place && Seen(s.control)) shown.push(i);
    });
    compositor.flush(shown);
  }

  // The keys of the kept copies, as numbers for the drawing commands.
  const snapshotKeys = new Map();

  function KeyOf(key) {
    if (!snapshotKeys.has(key)) snapshotKeys.set(key, snapshotKeys.size + 1);
    return snapshotKeys.get(key);
  }

  // The event queue.
  function NextEvent(hold) {
    if (stopAtFrames > 0 && state.framesDrawn >= stopAtFrames && !hold) {
      stopAtFrames = 0;
      return Event.FirstClick + Number(document.getElementById('BtStop').dataset.index);
    }
    for (let i = 0; i < queue.length; ++i) {
      if (hold && queue[i] >= Event.FirstClick) continue;
      return queue.splice(i, 1)[0];
    }
    return Event.None;
  }

  function Sleep(hold, wakeUp) { waiter = { hold: hold, wakeUp: wakeUp }; }

  // Each tick is timed from when the last one fell due, not from when it came, so that late
  // timeouts do not add up: a hundred ticks a second in every browser (a plain interval gives
  // that in Chromium, 96 in Firefox). Ticks that a busy moment of a slow machine delayed (a
  // garbage collection, the browser's layout for the screen readers' texts) come as soon as
  // they can, up to kCatchUpMs of them; after a longer stall (a hidden page's timers come once
  // a second) the ticks go on from now, without catching up.
  function OnTick() {
    ++state.ticks;
    const now = performance.now();
    nextTickMs = Math.max(nextTickMs + kTickMs, now - kCatchUpMs);
    timer = setTimeout(OnTick, Math.max(0, nextTickMs - now));
    if (queue.indexOf(Event.Tick) < 0) Push(Event.Tick);
  }

  function StartTimer() {
    nextTickMs = performance.now() + kTickMs;
    timer = setTimeout(OnTick, kTickMs);
  }

  function StopTimer() {
    clearTimeout(timer);
    timer = null;
  }

  // The timer ticks while a frame loop waits; an idle window does not wake a hundred times a
  // second for nothing.
  function Report(framesDrawn, running, loopDepth, crankAngle, cycleCount, dispX, slideX, atmY) {
    FlushAll();
    WriteHeldTexts(loopDepth === 0);
    if (state.frameMs[framesDrawn] === null) state.frameMs[framesDrawn] = performance.now();
    state.framesDrawn = framesDrawn;
    state.running = running;
    state.loopDepth = loopDepth;
    state.crankAngle = crankAngle;
    state.cycleCount = cycleCount;
    state.dispX = dispX;
    state.slideX = slideX;
    state.atmY = atmY;
    QuindaraLesson.frameShown();
    if (loopDepth > 0 && timer === null) {
      StartTimer();
    } else if (loopDepth === 0 && timer !== null) {
      StopTimer();
    }
    // Start-up's picture is complete once the canvas has drawn it.
    if (!startUpShown && framesDrawn > 0 && loopDepth === 0) {
      startUpShown = true;
      compositor.drawn().then(() => {
        state.startUpDone = true;
        state.firstPictureMs = performance.now();
        document.getElementById('loading').hidden = true;
        QuindaraLesson.startUpDone();
      });
    }
  }

  // Where a control lies now, in window pixels.
  function PlaceOf(name) {
    const b = Box(Number(document.getElementById(name).dataset.index));
    return { left: b[0], top: b[1], width: b[2] - b[0], height: b[3] - b[1] };
  }

  // After the exit button: the window is gone, and the page says so and offers a new start.
  function Closed() {
    isClosed = true;
    state.closed = true;
    state.running = false;
    if (timer !== null) StopTimer();
    queue.length = 0;
    document.getElementById('quindara').style.display = 'none';
    const note = document.getElementById('closed');
    note.style.display = '';
    document.getElementById('restart').focus();
  }

  window.addEventListener('beforeunload', function (e) {
    if (!state.running) return;
    e.preventDefault();
    e.returnValue = '';
  });

  return {
    init: function () {
      windowElement = document.getElementById('Frm');
      const width = windowElement.offsetWidth || 1219, height = windowElement.offsetHeight || 532;
      const canvas = document.createElement('canvas');
      windowElement.appendChild(canvas);
      compositor = QuindaraCompositor.Create(canvas, width, height, kButtonFace,
        QuindaraFit.ratio(), OnPatch);
      AddSurface(0, width, height, kButtonFace, canvas, { left: 0, top: 0 }, -1);
      QuindaraFit.start(Resized);
      document.getElementById('restart').addEventListener('click', () => location.reload());
    },
    createControl: function (spec) {
      CreateControl(spec);
      controls[spec.index].el.dataset.index = spec.index;
    },
    describeControl: DescribeControl,
    describePictures: DescribePictures,
    controlsBuilt: ControlsBuilt,
    setCaption: function (index, text) {
      const c = controls[index];
      c.caption = text;
      if (c.kind === Kind.TextBox) {
        c.el.value = text;
      } else if (painted.has(index)) {
        Repaint(index);
        heldTexts.set(index, text);
      } else if (c.text) {
        c.text.textContent = text;
      }
    },
    setTextColour: function (index, rgb) {
      const c = controls[index];
      c.colour = Hex(rgb);
      c.el.style.color = c.colour;
      c.el.classList.add('coloured');
      Repaint(index);
    },
    setVisible: function (index, visible) {
      const c = controls[index];
      c.visible = visible;
      c.el.style.display = visible ? '' : 'none';
      Repaint(index);
      // The painted controls inside it are shown or hidden with it.
      compositor.changedAll();
    },
    // A control drawn into the canvas moves there alone; any other moves by a transform,
    // without a new layout.
    setPosition: function (index, left, top) {
      const c = controls[index];
      Repaint(index);
      c.x = left;
      c.y = top;
      if (painted.has(index)) Repaint(index);
      else c.el.style.transform = `translate(${left - c.left}px, ${top - c.top}px)`;
      if (c.client) compositor.changedAll();
    },
    setGeometry: function (index, left, top, width, height) {
      const c = controls[index];
      Repaint(index);
      c.el.style.transform = '';
      c.left = c.x = left;
      c.top = c.y = top;
      c.width = width;
      c.height = height;
      Place(c.el, left, top, width, height);
      Repaint(index);
      compositor.changedAll();
    },
    showSelected: function (index) {
      const el = controls[index].el;
      for (const other of el.parentNode.querySelectorAll(':scope > [role=radio]'))
        other.setAttribute('aria-checked', other === el ? 'true' : 'false');
    },
    clear: function (index) { compositor.clear(index); },
    saveSnapshot: function (index, key) {
      surfaces[index].saved.add(key);
      compositor.save(index, KeyOf(key));
    },
    // Whether a copy of that key was kept, which the worker then restores.
    restoreSnapshot: function (index, key) {
      if (!surfaces[index].saved.has(key)) return false;
      compositor.restore(index, KeyOf(key));
      return true;
    },
    line: function (index, x1, y1, x2, y2, rgb) { compositor.line(index, x1, y1, x2, y2, rgb); },
    rect: function (index, x1, y1, x2, y2, rgb, filled) {
      compositor.rect(index, x1, y1, x2, y2, rgb, filled);
    },
    circle: function (index, cx, cy, radius, rgb) {
      compositor.circle(index, cx, cy, radius, rgb);
    },
    arc: function (index, cx, cy, radius, start, end, rgb) {
      compositor.arc(index, cx, cy, radius, start, end, rgb);
    },
    nextEvent: NextEvent,
    sleep: Sleep,
    report: Report,
    closed: Closed,
    // For the lesson tools (lesson_tools.js): an event of theirs queued; the element that
    // stands for a surface on the page; and a promise of the surfaces' pictures as their
    // buffers hold them (whole frames: the page's code runs only while the module waits, after
    // it has handed its frame over), each a copy (ImageData) with the element and, when
    // composed into the window's canvas, its place there.
    queueEvent: Push,
    surfaceElement: function (index) { return surfaces[index].element; },
    surfacePictures: function () {
      return compositor.images().then((images) => images.map((p, i) => ({
        element: surfaces[i].element, place: surfaces[i].place, image: p.image, ratio: p.ratio
      })));
    },
    // For the tests and the benchmark: the state the module last reported, a Stop clicked in
    // the wait of the given frame, and the time at which a frame is drawn.
    state: state,
    stopAtFrame: function (frames) { stopAtFrames = frames; },
    markFrame: function (frames) { state.frameMs[frames] = null; },
    placeOf: PlaceOf,
    // A promise of the surfaces' own pixel buffers (an OffscreenCanvas's page element cannot
    // be read back): their size in device pixels and a fingerprint of their pixels; the window
    // canvas's size.
    pictures: function () {
      const size = compositor.size();
      return compositor.pictures().then((p) => ({
        Frm: p[0], Pct: p[1], PcC: p[2], window: size
      }));
    },
    // A promise of a surface's pixels as a PNG data URL.
    surfaceUrl: function (name) {
      return compositor.images().then((images) => {
        const image = images[['Frm', 'Pct', 'PcC'].indexOf(name)].image;
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        canvas.getContext('2d').putImageData(image, 0, 0);
        return canvas.toDataURL();
      });
    },
    // The window's composed picture, as shown under its controls: a promise of an ImageData of
    // device pixels, or of a PNG Blob.
    windowImage: function () { return compositor.imageData(); },
    windowPng: function () { return compositor.png(); }
  };
})();
