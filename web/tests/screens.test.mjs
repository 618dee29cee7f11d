// SPDX-License-Identifier: GPL-3.0-or-later
// The page on the screens of a school: tablets and phones by touch, a projector in full screen,
// paper, a high-contrast theme, browsers that refuse its font or enlarge small text, before
// start-up and without JavaScript.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  kFirefox, kPage, Launch, OpenPage, Settled, Sleep, State, WaitFor, WithOpenPage
} from './browser.mjs';
import { ReadPng } from './pixels.mjs';

// Beside the page tested (build-web/screens by default).
const kShots = path.join(path.dirname(kPage), 'screens');

let browser;
before(async () => {
  browser = await Launch();
  fs.mkdirSync(kShots, { recursive: true });
});
after(async () => { await browser?.close(); });

const WithPage = (body, options) => WithOpenPage(browser, body, options);

// Where the window lies, and what the browser shows of the page.
function Placement(page) {
  return page.evaluate(() => {
    const r = document.getElementById('quindara').getBoundingClientRect();
    const root = document.documentElement;
    const vv = visualViewport;
    return {
      left: r.left, top: r.top, right: r.right, bottom: r.bottom,
      view: { left: vv.offsetLeft, top: vv.offsetTop, width: vv.width, height: vv.height,
        scale: vv.scale },
      scroll: [root.scrollWidth, root.scrollHeight, root.clientWidth, root.clientHeight]
    };
  });
}

// The whole window inside the visual viewport, filling it one way, and nothing to scroll to.
function ExpectFits(p, what) {
  const text = `${what}: ${JSON.stringify(p)}`;
  const v = p.view;
  assert.equal(v.scale, 1, text);
  assert.ok(p.left >= v.left - 0.01 && p.top >= v.top - 0.01 && p.right <= v.left + v.width + 0.01 &&
    p.bottom <= v.top + v.height + 0.01, `the window is cut: ${text}`);
  assert.ok(p.right - p.left >= v.width - 1 || p.bottom - p.top >= v.height - 1,
    `the window does not use the screen: ${text}`);
  assert.ok(p.scroll[0] <= p.scroll[2] && p.scroll[1] <= p.scroll[3], `the page scrolls: ${text}`);
}

async function Tap(page, name) {
  const c = await page.evaluate((n) => {
    const r = document.getElementById(n).getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, name);
  await page.touchscreen.tap(c[0], c[1]);
  await Settled(page);
}

// A tap on Go starts the engine, a tap on Stop stops it, a tap on an option selects it.
async function ExpectTapsWork(page, what, option) {
  await Tap(page, 'BtGo');
  await WaitFor(page, (s) => s.running, { timeout: 2000 });
  const from = (await State(page)).framesDrawn;
  await Sleep(200);
  assert.ok((await State(page)).framesDrawn - from >= 10, `${what}: Go tapped, no frames`);
  await Tap(page, 'BtStop');
  await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 2000 });
  await Tap(page, option);
  await page.waitForFunction((n) => document.getElementById(n).getAttribute('aria-checked') ===
    'true', { timeout: 2000 }, option);
}

describe('tablets and phones', () => {
  const devices = [
    { name: 'tablet', width: 1024, height: 768, scale: 2 },
    { name: 'tablet portrait', width: 768, height: 1024, scale: 2 },
    { name: 'phone', width: 844, height: 390, scale: 3 },
    { name: 'phone portrait', width: 390, height: 844, scale: 3 }
  ];
  for (const d of devices) {
    it(`${d.name} (${d.width} x ${d.height}): the whole window shows, taps work, a rotation re-fits`,
      async () => {
        await WithPage(async (page) => {
          ExpectFits(await Placement(page), d.name);
          await page.screenshot({ path: path.join(kShots, `${d.name.replace(' ', '-')}.png`) });
          await ExpectTapsWork(page, d.name, 'OpV(3)');
          // Turned, and back.
          for (const [width, height] of [[d.height, d.width], [d.width, d.height]]) {
            await page.setViewport({ width, height, deviceScaleFactor: d.scale, isMobile: true,
              hasTouch: true });
            await Sleep(100);
            ExpectFits(await Placement(page), `${d.name} turned to ${width} x ${height}`);
          }
          await ExpectTapsWork(page, `${d.name} turned and back`, 'OpT(0)');
        }, { width: d.width, height: d.height, scale: d.scale, mobile: true });
      });
  }
});

describe('placement', () => {
  it('places the window on whole pixels of the page and of the device', async () => {
    // Screens whose pixel ratio is not whole, at the window's size and shrunk.
    for (const [width, height, scale] of [[1301, 621, 1.5], [1299, 619, 1.25], [801, 451, 1.5]]) {
      await WithPage(async (page) => {
        const box = await page.$eval('#quindara', (e) => {
          const r = e.getBoundingClientRect();
          return [r.left, r.top];
        });
        const whole = (v) => Math.abs(v - Math.round(v)) < 1e-3;
        assert.ok(box.every(whole) && box.every((v) => whole(v * scale)),
          `at ${width} x ${height}, ratio ${scale}: the window lies at ${box}`);
      }, { width, height, scale });
    }
  });
});

describe('before start-up', () => {
  it('says that Quindara is loading until the first picture', async () => {
    const page = await browser.newPage();
    const front = await browser.newPage();
    try {
      // A page in the background waits for its first showing to start.
      await front.bringToFront();
      await page.goto(pathToFileURL(kPage).href);
      // (A hidden page has no animation frames to poll in.)
      await page.waitForFunction(() => document.getElementById('BtGo') !== null,
        { polling: 50 });
      const loading = () => page.$eval('#loading', (e) => [e.checkVisibility(), e.textContent]);
      assert.deepEqual(await loading(), [true, 'Caricamento di Quindara…']);
      await page.bringToFront();
      await page.waitForFunction(() => QuindaraPage.state.startUpDone, { timeout: 5000 });
      assert.equal((await loading())[0], false);
    } finally {
      await front.close();
      await page.close();
    }
  });

  it('says that the page needs JavaScript where it is off', async () => {
    // Firefox's protocol cannot turn scripts off for a page: its profile does, for the browser.
    const off = kFirefox ? await Launch({ firefoxPreferences: { 'javascript.enabled': false } })
      : browser;
    const page = await off.newPage();
    try {
      if (!kFirefox) await page.setJavaScriptEnabled(false);
      await page.goto(pathToFileURL(kPage).href);
      const shown = await page.evaluate(() => Array.from(document.body.querySelectorAll('*'))
        .filter((e) => e.checkVisibility() && e.children.length === 0)
        .map((e) => e.textContent.replace(/\s+/g, ' ').trim()).filter((t) => t));
      assert.deepEqual(shown,
        ['Quindara ha bisogno di JavaScript: attivalo nel browser e ricarica la pagina.']);
      await page.screenshot({ path: path.join(kShots, 'noscript.png') });
    } finally {
      await page.close();
      if (off !== browser) await off.close();
    }
  });
});

describe('full screen', () => {
  // The engine's area holds nothing but its drawing: no control lies over it.
  const kEngine = { x: 20, y: 100, width: 460, height: 360 };

  // How much of the engine's area on the screen differs from the canvas's own pixels, at the
  // best of the offsets of up to a pixel that rounding the place may give.
  async function OffCanvas(page) {
    // The engine's own pixels, from its buffer: the window's canvas cannot be read back.
    const at = await page.$eval('#Frm > canvas', async (c) => {
      const r = c.getBoundingClientRect();
      const engine = (await QuindaraPage.pictures()).Frm;
      return { left: r.left, top: r.top, ratio: engine.width / 560,
        data: await QuindaraPage.surfaceUrl('Frm') };
    });
    const canvas = ReadPng(Buffer.from(at.data.split(',')[1], 'base64'));
    const box = ['x', 'y', 'width', 'height'].map((k) => Math.round(kEngine[k] * at.ratio));
    const clip = { x: Math.round(at.left + box[0]), y: Math.round(at.top + box[1]),
      width: box[2], height: box[3] };
    const shot = ReadPng(await page.screenshot({ clip }));
    let best = 1;
    for (const dy of [-1, 0, 1]) {
      for (const dx of [-1, 0, 1]) {
        let off = 0;
        for (let y = 0; y < shot.height; ++y) {
          for (let x = 0; x < shot.width; ++x) {
            const a = (y * shot.width + x) * 4;
            const b = ((box[1] + y + dy) * canvas.width + box[0] + x + dx) * 4;
            for (let k = 0; k < 3; ++k) {
              if (Math.abs(shot.data[a + k] - canvas.data[b + k]) > 16) {
                ++off;
                break;
              }
            }
          }
        }
        best = Math.min(best, off / (shot.width * shot.height));
      }
    }
    return { share: best, ratio: at.ratio, width: canvas.width };
  }

  it('fills a projector from the title bar\'s control, drawn larger and sharp; Esc gives the ' +
    'window back', async () => {
    await WithPage(async (page) => {
      // The surfaces' buffers, and the pictures' canvases (the window's cannot be read back).
      const pictures = () => page.$$eval('canvas', async (cs) => [
        JSON.stringify(await QuindaraPage.pictures()),
        ...cs.filter((c) => c.parentElement.id !== 'Frm').map((c) => c.toDataURL())]);
      const before = await pictures();
      // The control is reached with the keyboard.
      let name = null;
      for (let i = 0; i < 60 && name === null; ++i) {
        await page.keyboard.press('Tab');
        name = await page.evaluate(() => (document.activeElement.id === 'fullscreen'
          ? document.activeElement.getAttribute('aria-label') : null));
      }
      assert.equal(name, 'Schermo intero');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 2000 });
      await Sleep(100);
      const big = await page.$eval('#quindara', (e) => {
        const r = e.getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
          scale: r.width / e.offsetWidth };
      });
      assert.ok(Math.abs(big.scale - 1920 / 1219) < 0.005, `scaled by ${big.scale}`);
      assert.ok(big.left >= 0 && big.right <= 1920.5 && big.top >= 0 && big.bottom <= 1080.5 &&
        Math.abs(big.top - (1080 - big.bottom)) <= 1, `the window lies at ${JSON.stringify(big)}`);
      assert.equal(await page.$eval('#fullscreen', (e) => e.getAttribute('aria-pressed')), 'true');
      // The window's canvas is redrawn at its new size by its worker: wait for that frame.
      let sharp = await OffCanvas(page);
      for (let i = 0; i < 30 && sharp.share >= 0.001; ++i) {
        await Sleep(100);
        sharp = await OffCanvas(page);
      }
      console.log(`full screen: the engine drawn at ${sharp.ratio.toFixed(3)} device pixels ` +
        `a pixel, ${(100 * sharp.share).toFixed(3)} % of its pixels on the screen differ`);
      assert.equal(sharp.width, Math.round(560 * big.scale), 'the engine\'s canvas is stretched');
      assert.ok(sharp.share < 0.001, `${100 * sharp.share} % of the engine is not the canvas's`);
      await page.screenshot({ path: path.join(kShots, 'full-screen.png') });
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 2000 });
      await Sleep(100);
      assert.equal(await page.$eval('#quindara', (e) => e.getBoundingClientRect().width), 1219);
      assert.deepEqual(await pictures(), before, 'the pictures are not as they were');
      // The browser's own full screen (F11), as Firefox tells a page of it, enlarges it too.
      const scaleWhen = (on) => page.evaluate((full) => {
        Object.defineProperty(window, 'fullScreen', { value: full, configurable: true });
        window.dispatchEvent(new Event('resize'));
        const e = document.getElementById('quindara');
        return e.getBoundingClientRect().width / e.offsetWidth;
      }, on);
      assert.ok(Math.abs(await scaleWhen(true) - 1920 / 1219) < 0.005, 'F11 does not enlarge it');
      assert.equal(await scaleWhen(false), 1);
      // It still runs, at its size.
      await page.click('#BtGo');
      await WaitFor(page, (s) => s.running, { timeout: 2000 });
      await page.click('#BtStop');
      await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 2000 });
    }, { width: 1920, height: 1080 });
  });
});

// The colour most pixels of a box of the picture have.
function CommonColour(png, box) {
  const counts = new Map();
  for (let y = Math.round(box.y); y < Math.round(box.y + box.height); ++y) {
    for (let x = Math.round(box.x); x < Math.round(box.x + box.width); ++x) {
      const i = (y * png.width + x) * 4;
      const key = (png.data[i] << 16) | (png.data[i + 1] << 8) | png.data[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
  }
  const key = [...counts].sort((a, b) => b[1] - a[1])[0][0];
  return [key >> 16, (key >> 8) & 255, key & 255];
}

// Contrast ratio of two colours, as WCAG defines it.
function Contrast(a, b) {
  const luminance = (rgb) => {
    const [r, g, b2] = rgb.map((c) => {
      const v = c / 255;
      return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// Where controls lie within the window (title bar included), in window pixels.
function Places(page, names) {
  return page.evaluate((list) => {
    const w = document.getElementById('quindara').getBoundingClientRect();
    return list.map((n) => {
      const r = document.getElementById(n).getBoundingClientRect();
      return { x: r.left - w.left, y: r.top - w.top, width: r.width, height: r.height };
    });
  }, names);
}

// A face of an option: its inside, clear of its edge and of its caption.
const Face = (box) => ({ x: box.x + 3, y: box.y + 3, width: 6, height: box.height - 6 });

describe('print', () => {
  // The sheets as the page's style sheet has them: its @page margins of 10 mm, at 96 dpi.
  const kMargin = 10 / 25.4 * 96;
  it('prints the whole window on one page of A4 and of Letter, upright and across, filling the ' +
    'printable width, with the selected faces', async () => {
    await WithPage(async (page) => {
      const [selected, other, volume] = await Places(page, ['OpT(1)', 'OpT(0)', 'OpV(0)']);
      for (const [format, landscape] of [['A4', true], ['Letter', true], ['A4', false],
        ['Letter', false]]) {
        const sheet = `${format} ${landscape ? 'across' : 'upright'}`;
        const pdf = path.join(kShots, `print-${format}-${landscape ? 'across' : 'upright'}.pdf`);
        await page.pdf({ path: pdf, format, landscape });
        assert.match(execFileSync('pdfinfo', [pdf]).toString(), /^Pages:\s+1$/m, sheet);
        const raster = pdf.replace(/\.pdf$/, '');
        execFileSync('pdftoppm', ['-r', '96', '-png', '-singlefile', pdf, raster]);
        const png = ReadPng(`${raster}.png`);
        assert.equal(png.width > png.height, landscape, `${sheet}: printed on a sheet turned the ` +
          `other way, ${png.width} x ${png.height}`);
        // The window is what is not white: whole, within the margins, in its proportions.
        let [left, top, right, bottom] = [png.width, png.height, -1, -1];
        for (let y = 0; y < png.height; ++y) {
          for (let x = 0; x < png.width; ++x) {
            const i = (y * png.width + x) * 4;
            if (png.data[i] < 250 || png.data[i + 1] < 250 || png.data[i + 2] < 250) {
              left = Math.min(left, x);
              right = Math.max(right, x);
              top = Math.min(top, y);
              bottom = Math.max(bottom, y);
            }
          }
        }
        const printable = png.width - 2 * kMargin;
        const text = `${sheet}: the window printed at [${left}, ${top}, ${right}, ${bottom}] ` +
          `of ${png.width} x ${png.height}, across ` +
          `${((right - left + 1) / printable * 100).toFixed(1)} % of the printable width`;
        console.log(text);
        assert.ok(left >= 20 && top >= 20 && right < png.width - 20 && bottom < png.height - 20,
          `cut, or the page's background printed: ${text}`);
        assert.ok(left >= kMargin - 2 && right <= png.width - kMargin + 1,
          `printed into the margins: ${text}`);
        const scale = (right - left + 1) / 1219;
        assert.ok(Math.abs((bottom - top + 1) / scale - 557) < 4, `not the whole window: ${text}`);
        assert.ok(right - left + 1 >= 0.9 * printable, `printed small: ${text}`);
        const at = (box) => ({ x: left + box.x * scale, y: top + box.y * scale,
          width: box.width * scale, height: box.height * scale });
        const dark = [43, 86, 118];
        for (const box of [selected, volume]) {
          const face = CommonColour(png, Face(at(box)));
          assert.ok(face.every((c, k) => Math.abs(c - dark[k]) <= 12),
            `${sheet}: a selected face printed as ${face}`);
        }
        const light = CommonColour(png, Face(at(other)));
        assert.ok(light.every((c) => c > 200), `${sheet}: an option's face printed as ${light}`);
      }
    });
  });
});

describe('forced colours', () => {
  it('keeps the selected option marked at 3:1, the pictures\' and labels\' colours, the focus ' +
    'ring', async () => {
    for (const scheme of ['light', 'dark']) {
      // Chromium is told through CDP; Firefox forces its colours, and takes the scheme, by its
      // profile's settings, with the themes' colours of Chromium's (headless, its highlight is
      // otherwise a light blue, 2.94:1 on white).
      const [fore, back, highlight] = scheme === 'dark' ? ['#ffffff', '#000000', '#00e6ff']
        : ['#000000', '#ffffff', '#050049'];
      const forced = kFirefox ? await Launch({ firefoxPreferences: {
        'browser.display.document_color_use': 2,
        'browser.display.use_system_colors': false,
        'browser.display.foreground_color': fore,
        'browser.display.background_color': back,
        'ui.highlight': highlight,
        'ui.highlighttext': back,
        'ui.buttonface': back,
        'ui.buttontext': fore,
        'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1
      } }) : browser;
      try {
        await WithOpenPage(forced, async (page) => {
          if (!kFirefox) {
            const cdp = await page.createCDPSession();
            await cdp.send('Emulation.setEmulatedMedia', { features: [
              { name: 'forced-colors', value: 'active' },
              { name: 'prefers-color-scheme', value: scheme }
            ] });
          }
          assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches),
            `${scheme}: the colours are not forced`);
          await Sleep(100);
          const shotPath = path.join(kShots, `forced-colours-${scheme}.png`);
          const png = ReadPng(await page.screenshot({ path: shotPath }));
          const boxes = await page.evaluate((names) => names.map((n) => {
            const r = document.getElementById(n).getBoundingClientRect();
            return { x: r.left, y: r.top, width: r.width, height: r.height };
          }), ['OpT(1)', 'OpT(0)', 'OpV(0)', 'OpV(1)']);
          const faces = boxes.map((b) => CommonColour(png, Face(b)));
          for (const [on, off] of [[0, 1], [2, 3]]) {
            const ratio = Contrast(faces[on], faces[off]);
            assert.ok(ratio >= 3, `${scheme}: the selected face ${faces[on]} against ` +
              `${faces[off]}: ${ratio.toFixed(2)}:1`);
          }
          const colours = await page.evaluate(() => Object.fromEntries([
            ['25°C', 'Label4(0)', 'color'], ['200°C', 'Label4(4)', 'color'],
            ['10 J', 'Label1', 'color'], ['Spx', 'Spx', 'dot']
          ].map(([what, name, property]) => {
            const el = document.getElementById(name);
            const style = getComputedStyle(property === 'dot' ? el.firstChild : el);
            return [what, property === 'dot' ? style.backgroundColor : style.color];
          })));
          assert.deepEqual(colours, { '25°C': 'rgb(0, 128, 0)', '200°C': 'rgb(255, 0, 0)',
            '10 J': 'rgb(0, 192, 0)', 'Spx': 'rgb(255, 0, 0)' }, scheme);
          // The focus ring stands out from the face it is drawn on, on Go and on a selected option.
          for (const name of ['BtGo', 'OpT(1)']) {
            await page.focus(`[id="${name}"]`);
            const [ring, face] = await page.$eval(`[id="${name}"]`, (e) => {
              const s = getComputedStyle(e);
              return [s.outlineColor, s.backgroundColor].map((c) => c.match(/\d+/g).slice(0, 3)
                .map(Number));
            });
            const faceSeen = face.every((c) => c === 0) ? CommonColour(png, Face(boxes[1])) : face;
            assert.ok(Contrast(ring, faceSeen) >= 3, `${scheme}: the focus ring on ${name}: ` +
              `${ring} on ${faceSeen}`);
          }
        });
      } finally {
        if (forced !== browser) await forced.close();
      }
    }
  });
});

describe('other fonts', () => {
  // Every caption seen during a revolution keeps within its control: across, and down for the
  // small texts (the large ones reach beyond their labels by design, as on the desktop).
  async function ExpectCaptionsFit(page, what) {
    await page.click('#BtGo');
    const seen = new Set();
    for (let i = 0; i < 32; ++i) {
      await Sleep(100);
      // Firefox lays a line's text at the font's ascent unrounded, up to a pixel lower than
      // Chromium (see the window's picture in page.test.mjs).
      const below = kFirefox ? 1 : 0.5;
      const cut = await page.evaluate((slack) => [...document.querySelectorAll('#Frm .text')]
        .filter((s) => s.checkVisibility()).map((s) => {
          const box = s.parentElement.getBoundingClientRect();
          const t = s.getBoundingClientRect();
          // The size of the control's own font (P and V, large, lie in the diagram's box,
          // whose font is small).
          const small = /\bpx1[13]\b/.test(s.closest('[class*=px]').className);
          const fits = t.left >= box.left - 0.5 && t.right <= box.right + 0.5 &&
            (!small || t.bottom <= box.bottom + slack);
          return { text: s.textContent, fits, width: t.width, room: box.width };
        }), below);
      for (const c of cut) {
        seen.add(c.text);
        assert.ok(c.fits, `${what}: "${c.text}" takes ${c.width} px of ${c.room}`);
      }
      if (i === 20) await page.screenshot({ path: path.join(kShots, `${what.replace(/ /g, '-')}.png`) });
    }
    await page.click('#BtStop');
    await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 2000 });
    // The phase captions came round.
    assert.ok(['sposta per raffreddare  (pseudo isocora)', 'compressione  (pseudo isoterma)']
      .every((t) => seen.has(t)), `${what}: saw ${[...seen].join(', ')}`);
  }

  const cases = [
    // Downloadable fonts off, on a system whose sans-serif is wider than the page's font.
    { what: 'fonts off', args: ['--disable-remote-fonts'],
      preferences: { webkit: { webprefs: { fonts: { sansserif: { Zyyy: 'DejaVu Sans' } } } } },
      firefoxPreferences: { 'gfx.downloadable_fonts.enabled': false,
        'font.name.sans-serif.x-western': 'DejaVu Sans' },
      // Firefox drops the page's faces (check() is then true: nothing to load).
      substituted: (p) => p.evaluate(() => ![...document.fonts].some((f) =>
        f.family.includes('Quindara Sans') && f.status === 'loaded')) },
    { what: 'minimum font size', args: [],
      preferences: { webkit: { webprefs: { minimum_font_size: 16 } } },
      firefoxPreferences: { 'font.minimum-size.x-western': 16 },
      // Chromium computes the larger size; Firefox computes the page's and draws the larger, so
      // that a text is wider than the canvas, which no minimum concerns, measures it.
      substituted: (p) => p.$eval('#LabM\\(2\\)', (e) => {
        if (getComputedStyle(e).fontSize === '16px') return true;
        const ctx = document.createElement('canvas').getContext('2d');
        ctx.font = getComputedStyle(e).font;
        return e.firstElementChild.offsetWidth >
          1.15 * ctx.measureText(e.firstElementChild.textContent).width;
      }) }
  ];
  for (const c of cases) {
    it(`condenses a caption that would not fit instead of cutting it: ${c.what}`, async () => {
      const other = await Launch(kFirefox ? { firefoxPreferences: c.firefoxPreferences }
        : { args: c.args, preferences: c.preferences });
      try {
        const { page, errors } = await OpenPage(other);
        assert.ok(await c.substituted(page), `${c.what}: the page's own font at its size`);
        await ExpectCaptionsFit(page, c.what);
        assert.deepEqual(errors, []);
      } finally {
        await other.close();
      }
    });
  }
});
