// SPDX-License-Identifier: GPL-3.0-or-later
// The page side of the browser window: the controls as HTML elements, what screen readers read
// of the pictures, and the page's events. The module, its event queue and the window's canvas
// run beside it, in the engine's worker (engine.js): the page sends it its events and is sent
// what the controls show, as operations applied here. Nothing here waits for the engine.
'use strict';

var QuindaraPage = (function () {
  const { Kind, Role, Event } = QuindaraConstants;
  const { ColourOf, Hex, kWindow, kWindowText, kButtonFace } = QuindaraPaintedControls;

  const controls = [];
  const view = QuindaraPaintedControls.View(controls);
  const { box: Box, seen: Seen } = view;
  const surfaces = [];
  let windowElement = null;
  let windowSize = null;
  // The engine's side: its port, and the answers awaited from it.
  let engine = null;
  // The engine's news that came before the page's fonts were loaded, applied once they are.
  let early = [];
  const answers = new Map();
  let asked = 0;
  // The controls drawn into the window's canvas; the labels among them not yet measured.
  let painted = new Set();
  const unmeasured = new Set();
  // The painted controls whose moves the engine sends at every frame.
  const followed = new Set();
  let isClosed = false;
  // The state the engine last sent.
  const state = {
    framesDrawn: 0, running: false, loopDepth: 0, crankAngle: 0, cycleCount: 0, dispX: 0,
    slideX: 0, atmY: 0, ticks: 0, startUpDone: false, firstPictureMs: null, closed: false,
    // When the frames asked for by markFrame, and the last one, were drawn (performance.now()).
    frameMs: {}, lastFrameMs: null
  };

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

  // A surface keeps its picture in a buffer of device pixels in the engine's worker, as the
  // desktop window keeps it in an image. The engine's and the diagram's surfaces are composed
  // into the window's canvas; the hidden gauge has a canvas of its own here, which the engine's
  // pixels reach only while it is shown. element: what screen readers meet of the picture.
  function AddSurface(index, width, height, background, element, place) {
    let canvas = null, ctx = null;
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
      backgroundCss: background
    };
    surfaces[index] = surface;
    Blank(surface);
    return surface;
  }

  // A surface's own canvas until the engine's pixels reach it: its background.
  function Blank(s) {
    if (!s.canvas) return;
    s.ctx.fillStyle = s.backgroundCss;
    s.ctx.fillRect(0, 0, s.canvas.width, s.canvas.height);
  }

  // Pixels of a surface with a canvas of its own, from the engine. (One drawn before a change
  // of the pixel ratio is followed by the whole picture at the new one.)
  function OnPatch(patch) { surfaces[patch.index].ctx.putImageData(patch.image, patch.x, patch.y); }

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
    engine.postMessage({ type: 'event', event: event });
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
          surfaces[0].width = spec.left;
          el.classList.add('composed');
          const picture = document.createElement('div');
          Place(picture, 0, 0, spec.width - 2, spec.height - 2);
          client.appendChild(picture);
          AddSurface(index, spec.width - 2, spec.height - 2, background, picture,
            { left: spec.left + 1, top: spec.top + 1 });
        } else {
          AddSurface(index, spec.width - 2, spec.height - 2, background, client, null);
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

  // The controls that change while animating, and what lies under them, go into the canvas.
  // In forced colours the browser draws them all, in the theme's colours, and the canvas's
  // background is the theme's too.
  function PaintControls() {
    const forced = matchMedia('(forced-colors: active)');
    const choose = () => {
      for (const i of painted) ShowByBrowser(i);
      const order = forced.matches ? [] : QuindaraPaintedControls.Choose(view);
      painted = new Set(order);
      unmeasured.clear();
      for (const i of order) {
        if (QuindaraPaintedControls.Mark(controls[i])) unmeasured.add(i);
      }
      engine.postMessage({ type: 'background',
        background: getComputedStyle(windowElement).backgroundColor });
      engine.postMessage({ type: 'items', list: order, metrics: Measure() });
    };
    forced.addEventListener('change', choose);
    choose();
  }

  // Where the texts of the painted labels now seen lie in their boxes. (A hidden label has no
  // layout to read: it is measured once shown.)
  function Measure() {
    const measured = [];
    for (const i of unmeasured) {
      if (!Seen(i)) continue;
      measured.push([i, QuindaraPaintedControls.MeasureText(controls[i])]);
      unmeasured.delete(i);
    }
    return measured;
  }

  // A control the canvas drew, handed back to the browser as it is now.
  function ShowByBrowser(index) {
    const c = controls[index];
    QuindaraPaintedControls.Release(c);
    c.el.style.transform = c.x !== c.left || c.y !== c.top
      ? `translate(${c.x - c.left}px, ${c.y - c.top}px)` : '';
  }

  // The pictures at a new pixel ratio (QuindaraFit.ratio()).
  function Resized() {
    const ratio = QuindaraFit.ratio();
    if (engine) engine.postMessage({ type: 'resize', scale: ratio });
    for (const s of surfaces) if (s) Rescale(s, ratio);
    RedrawPictures();
  }

  // A surface's own canvas at a new pixel ratio: cleared, it takes the engine's pixels again
  // once shown.
  function Rescale(s, ratio) {
    const w = Math.round(s.width * ratio), h = Math.round(s.height * ratio);
    if (!s.canvas || (s.canvas.width === w && s.canvas.height === h)) return;
    s.canvas.width = w;
    s.canvas.height = h;
    Blank(s);
  }

  // What the engine's operations do to the controls. Those of a control drawn into the canvas
  // change only what screen readers read and where its element lies for the tools.
  const apply = {
    create: function (spec) {
      CreateControl(spec);
      controls[spec.index].el.dataset.index = spec.index;
    },
    describe: DescribeControl,
    describePictures: DescribePictures,
    built: ControlsBuilt,
    caption: function (index, text) {
      const c = controls[index];
      c.caption = text;
      if (c.kind === Kind.TextBox) c.el.value = text;
      else if (c.text) c.text.textContent = text;
    },
    colour: function (index, rgb) {
      const c = controls[index];
      c.colour = Hex(rgb);
      c.el.style.color = c.colour;
      c.el.classList.add('coloured');
    },
    visible: function (index, visible) {
      const c = controls[index];
      c.visible = visible;
      // A control hidden with the focus on it leaves the focus to Go.
      const refocus = !visible && c.el.contains(document.activeElement);
      c.el.style.display = visible ? '' : 'none';
      if (refocus) document.getElementById('BtGo').focus();
      if (unmeasured.size === 0) return;
      const measured = Measure();
      if (measured.length > 0) engine.postMessage({ type: 'metrics', metrics: measured });
    },
    // A control drawn into the canvas moves there alone; any other moves by a transform,
    // without a new layout.
    position: function (index, left, top) {
      const c = controls[index];
      c.x = left;
      c.y = top;
      if (!painted.has(index)) {
        c.el.style.transform = `translate(${left - c.left}px, ${top - c.top}px)`;
      }
    },
    geometry: function (index, left, top, width, height) {
      const c = controls[index];
      c.el.style.transform = '';
      c.left = c.x = left;
      c.top = c.y = top;
      c.width = width;
      c.height = height;
      Place(c.el, left, top, width, height);
    },
    selected: function (index) {
      const el = controls[index].el;
      for (const other of el.parentNode.querySelectorAll(':scope > [role=radio]'))
        other.setAttribute('aria-checked', other === el ? 'true' : 'false');
    },
    closed: Closed,
    lesson: (name, arg) => QuindaraLesson[name](arg)
  };

  // The engine's news: operations to apply, then its state.
  function OnUpdate(m) {
    for (const op of m.ops) apply[op[0]].apply(null, op.slice(1));
    Object.assign(state, m.state);
    for (const frames in m.frameTimes)
      state.frameMs[frames] = m.frameTimes[frames] - performance.timeOrigin;
    if (m.lastFrameAt) state.lastFrameMs = m.lastFrameAt - performance.timeOrigin;
    if (m.startUpDone) {
      state.startUpDone = true;
      state.firstPictureMs = performance.now();
      document.getElementById('loading').hidden = true;
      QuindaraLesson.startUpDone();
    }
    if (!isClosed) QuindaraLesson.frameShown();
  }

  function OnMessage(e) {
    const m = e.data;
    if (early && m.type !== 'answer') {
      early.push(m);
      return;
    }
    switch (m.type) {
      case 'update':
        OnUpdate(m);
        break;
      case 'patch':
        OnPatch(m);
        break;
      case 'answer':
        answers.get(m.id)(m.reply);
        answers.delete(m.id);
        break;
    }
  }

  // A question for the engine: a promise of its answer.
  function Ask(type) {
    return new Promise((resolve) => {
      const id = ++asked;
      answers.set(id, resolve);
      engine.postMessage({ type: type, id: id });
    });
  }

  // The engine in the worker made as the page's head was read (engine.js); where none could be
  // made, or where the browser refuses to run it (a page's security policy may) before it has
  // said anything, on this thread, over a message channel.
  function StartEngine() {
    const launched = QuindaraEngine.launched();
    if (!launched) {
      Connect(EngineOnPage(), false);
      return;
    }
    let heard = false;
    launched.worker.onmessage = (e) => {
      heard = true;
      OnMessage(e);
    };
    launched.worker.onerror = (e) => {
      if (heard) {
        console.error(`engine: ${e.message}`);
        return;
      }
      console.error(`engine: its worker did not start (${e.message || 'refused'}); it runs on ` +
        'the page');
      launched.worker.terminate();
      Connect(EngineOnPage(), false);
    };
    for (const e of launched.early) launched.worker.onmessage(e);
    Connect(launched.worker, true);
  }

  function EngineOnPage() {
    const channel = new MessageChannel();
    channel.port1.onmessage = OnMessage;
    QuindaraEngine.Boot(window, channel.port2);
    const script = document.createElement('script');
    script.textContent = document.getElementById('quindara-module').textContent;
    document.body.appendChild(script);
    return channel.port1;
  }

  // The engine's start on a port: the window's canvas, handed over. (A canvas handed to a worker
  // that then failed is not to be had back: each start has a new one.)
  function Connect(port, inWorker) {
    engine = port;
    const { width, height } = windowSize;
    const old = surfaces[0] ? surfaces[0].element : null;
    const canvas = document.createElement('canvas');
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    if (old) windowElement.replaceChild(canvas, old);
    else windowElement.appendChild(canvas);
    AddSurface(0, width, height, kButtonFace, canvas, { left: 0, top: 0 });
    const offscreen = canvas.transferControlToOffscreen();
    engine.postMessage({
      type: 'init', canvas: offscreen, width: width, height: height, background: kButtonFace,
      scale: QuindaraFit.ratio(), query: QuindaraLesson.addressQuery(),
      hidden: document.visibilityState !== 'visible',
      fonts: inWorker ? QuindaraCompositor.PageFonts() : []
    }, [offscreen]);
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

  // The engine starts at once; the controls it makes are built once the page's two font faces
  // are loaded, in the font they are measured for. A browser may refuse them (downloadable fonts
  // off): the page then builds them in the font it shows instead, its captions condensed where
  // they would not fit.
  function Init() {
    windowElement = document.getElementById('Frm');
    windowSize = { width: windowElement.offsetWidth || 1219,
      height: windowElement.offsetHeight || 532 };
    QuindaraFit.start(Resized);
    document.getElementById('restart').addEventListener('click', () => location.reload());
    StartEngine();
    // A hidden page's ticks come once a second.
    document.addEventListener('visibilitychange', () => engine.postMessage({
      type: 'hidden', hidden: document.visibilityState !== 'visible' }));
    Promise.all([document.fonts.load("11px 'Quindara Sans'"),
      document.fonts.load("700 11px 'Quindara Sans'")])
      .then(() => document.fonts.ready)
      .catch((e) => console.log(`fonts: ${e}; the captions are shown in another font`))
      .then(() => {
        const waiting = early;
        early = null;
        for (const m of waiting) OnMessage({ data: m });
      });
  }

  return {
    init: Init,
    // For the lesson tools (lesson_tools.js): an event of theirs queued; the pointer's place
    // with the event that reads it; the element that stands for a surface on the page; and a
    // promise of the surfaces' pictures as their buffers hold them (whole frames), each a copy
    // (ImageData) with the element and, when composed into the window's canvas, its place
    // there.
    queueEvent: Push,
    pointerAt: function (twips, event) {
      engine.postMessage({ type: 'pointer', at: twips, event: event });
    },
    surfaceElement: function (index) { return surfaces[index].element; },
    surfacePictures: function () {
      return Ask('images').then((images) => images.map((p, i) => ({
        element: surfaces[i].element, place: surfaces[i].place, image: p.image, ratio: p.ratio
      })));
    },
    // For the tests and the benchmark: the state the engine last sent (while it runs, at least
    // every quarter of a second), a promise of it brought up to date with everything the
    // engine held, a Stop clicked in the wait of the given frame, and the time at which a frame
    // is drawn.
    state: state,
    sync: function () { return Ask('sync').then(() => state); },
    stopAtFrame: function (frames) { engine.postMessage({ type: 'stopAtFrame', frames: frames }); },
    markFrame: function (frames) {
      state.frameMs[frames] = null;
      engine.postMessage({ type: 'markFrame', frames: frames });
    },
    placeOf: PlaceOf,
    // Whether the engine sends a painted control's moves at every frame (for the lesson tools,
    // while they keep clear of it) or, as it does otherwise, a few times a second.
    follow: function (name, on) {
      const index = Number(document.getElementById(name).dataset.index);
      if (followed.has(index) === on) return;
      if (on) followed.add(index);
      else followed.delete(index);
      engine.postMessage({ type: 'follow', index: index, on: on });
    },
    // A promise of the surfaces' own pixel buffers (an OffscreenCanvas's page element cannot
    // be read back): their size in device pixels and a fingerprint of their pixels; the window
    // canvas's size.
    pictures: function () {
      const ratio = QuindaraFit.ratio();
      const size = { width: Math.round(windowSize.width * ratio),
        height: Math.round(windowSize.height * ratio) };
      return Ask('pictures').then((p) => ({ Frm: p[0], Pct: p[1], PcC: p[2], window: size }));
    },
    // A promise of a surface's pixels as a PNG data URL.
    surfaceUrl: function (name) {
      return Ask('images').then((images) => {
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
    windowImage: function () { return Ask('image'); },
    windowPng: function () { return Ask('png'); }
  };
})();
