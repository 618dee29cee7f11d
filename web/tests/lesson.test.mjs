// SPDX-License-Identifier: GPL-3.0-or-later
// The page's lesson tools in the headless browser: presets from the address and the notice of bad
// ones, the instruments (Ctrl+D), the data file (Ctrl+E) and the pictures (Ctrl+S, the diagram's
// menu) captured as downloads, the link of the current settings, the pointer's readout, and the
// views: the values on the axes against the desktop's pixels, slow motion.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { pathToFileURL } from 'node:url';

import {
  CaptureDownloadsOf, CdpOnly, kFirefox, kPage, kReference, Launch, OpenPage, ReadReferenceState,
  Settled, Sleep, State, WaitFor, WindowPicture, WithOpenPage
} from './browser.mjs';
import { DifferingShare, ReadPng } from './pixels.mjs';

const kInstruments = ['BtRel', 'PcC', 'BtStepb', 'BtStep', 'LabVf', 'Label19', 'LabS', 'Label18',
  'Label17', 'Label16', 'Label15', 'LabF', 'LabP', 'LabEI', 'LabE', 'Label13', 'Label6'];
const kOptions = ['OptR', 'OptL', 'OpT(0)', 'OpT(1)', 'OpT(2)', 'OpT(3)', 'OpV(0)', 'OpV(1)',
  'OpV(2)', 'OpV(3)'];
const kArrowStep = 50;
const kWindow = { width: 1219, height: 532 };
const kDiagram = { width: 649, height: 489 };

let browser;
// Firefox saves the downloads into this folder without asking (Chromium is told through CDP,
// CaptureDownloads), and lets the page read the clipboard without a paste prompt.
const kFirefoxDownloads =
  kFirefox ? fs.mkdtempSync(path.join(os.tmpdir(), 'quindara-downloads-')) : null;
const kFirefoxPreferences = kFirefox ? {
  'browser.download.dir': kFirefoxDownloads,
  'browser.download.folderList': 2,
  'browser.download.useDownloadDir': true,
  'browser.download.always_ask_before_handling_new_types': false,
  'browser.download.start_downloads_in_tmp_dir': false,
  'browser.download.alwaysOpenPanel': false,
  'dom.events.testing.asyncClipboard': true,
  // The longest of the queries below, 1.8 MB percent-encoded, is beyond the 1 MB Firefox opens.
  'network.standard-url.max-length': 4 * 1024 * 1024
} : {};
// Scroll bars as on a screen: the report's box shows its own in the window's picture.
before(async () => {
  browser = await Launch({ scrollbars: true, firefoxPreferences: kFirefoxPreferences });
});
after(async () => {
  await browser?.close();
  if (kFirefoxDownloads) fs.rmSync(kFirefoxDownloads, { recursive: true, force: true });
});

// The page opened with options, body run on it, and no error logged meanwhile.
const WithPage = (options, body) => WithOpenPage(browser, body, options);

function Selected(page) {
  return page.evaluate((names) => names.filter((n) =>
    document.getElementById(n).getAttribute('aria-checked') === 'true'), kOptions);
}

function Visible(page, names) {
  return page.evaluate((list) => list.filter((n) => document.getElementById(n).checkVisibility()),
    names);
}

function Text(page, name) {
  return page.evaluate((n) => document.getElementById(n).textContent, name);
}

// The notice's text while it is shown, else null.
function Notice(page) {
  return page.evaluate(() => {
    const n = document.getElementById('lesson-notice');
    return n.checkVisibility() ? n.innerText : null;
  });
}

// Each input is followed by what the engine made of it (it answers in its worker).
async function Control(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
  await Settled(page);
}

async function Click(page, name) {
  await page.click(`[id="${name}"]`);
  await Settled(page);
}

async function Stop(page) {
  await Click(page, 'BtStop');
  await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 2000 });
}

async function ExpectRunning(page, what) {
  const before = (await State(page)).framesDrawn;
  await Sleep(300);
  const now = await State(page);
  assert.ok(now.running && now.framesDrawn - before >= 15, `${what}: not running`);
}

// The accessibility tree's nodes, flat; null under Firefox, where puppeteer reads that tree
// through CDP only (the checks of it are Chromium's).
async function AccessibleNodes(page) {
  if (CdpOnly('the accessibility tree')) return null;
  const nodes = [];
  const walk = (n) => { nodes.push(n); (n.children || []).forEach(walk); };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return nodes;
}

// Firefox's downloads, as they finish in the folder its profile names: a file is there once
// Firefox has renamed it from its partial one.
function FirefoxDownloads() {
  const seen = new Set(fs.readdirSync(kFirefoxDownloads));
  return {
    async next() {
      const deadline = Date.now() + 10000;
      for (;;) {
        const done = fs.readdirSync(kFirefoxDownloads).filter((n) => !seen.has(n) &&
          !n.endsWith('.part') && !fs.existsSync(path.join(kFirefoxDownloads, `${n}.part`)));
        if (done.length > 0) {
          seen.add(done[0]);
          return { name: done[0], bytes: fs.readFileSync(path.join(kFirefoxDownloads, done[0])) };
        }
        assert.ok(Date.now() < deadline, 'no download');
        await Sleep(100);
      }
    },
    async close() {}
  };
}

// Downloads as they finish: Firefox's in its profile's folder, Chromium's through its protocol.
async function CaptureDownloads() {
  return kFirefox ? FirefoxDownloads() : CaptureDownloadsOf(browser);
}

// The surfaces' pictures as the page's buffers hold them, as PNG, with the boxes (device pixels,
// within the surface) of the controls shown (some above it).
async function SurfaceBuffers(page) {
  const list = await page.evaluate(async () => (await QuindaraPage.surfacePictures()).map((p) => {
    const c = document.createElement('canvas');
    c.width = p.image.width;
    c.height = p.image.height;
    c.getContext('2d').putImageData(p.image, 0, 0);
    const frm = document.getElementById('Frm').getBoundingClientRect();
    const scale = frm.width / document.getElementById('Frm').offsetWidth;
    const at = p.element.getBoundingClientRect();
    // Where it lies in the window, and where the controls lie now (a painted one's element
    // may not follow it).
    const left = p.place ? p.place.left : (at.left - frm.left) / scale;
    const top = p.place ? p.place.top : (at.top - frm.top) / scale;
    const covered = [];
    for (const el of document.querySelectorAll('#Frm [data-index]')) {
      if (!el.checkVisibility() || el.contains(p.element)) continue;
      const r = QuindaraPage.placeOf(el.id);
      covered.push([r.left - left, r.top - top, r.left + r.width - left, r.top + r.height - top]
        .map((v) => v * p.ratio));
    }
    return {
      png: c.toDataURL().split(',')[1], covered: covered, shown: p.element.checkVisibility(),
      left: left, top: top
    };
  }));
  return list.map((s) => ({ ...s, picture: ReadPng(Buffer.from(s.png, 'base64')) }));
}

// Pixels of a surface's buffer that the picture does not show at (left, top), leaving out those
// under a control (and one pixel around it, where a border's antialiasing may fall).
function DifferentFromBuffer(picture, surface, left, top) {
  const b = surface.picture;
  let off = 0;
  for (let y = 0; y < b.height; ++y) {
    for (let x = 0; x < b.width; ++x) {
      if (surface.covered.some(([l, t, r, d]) => x >= l - 1 && x < r + 1 && y >= t - 1 &&
        y < d + 1)) continue;
      const i = (y * b.width + x) * 4, j = ((y + top) * picture.width + x + left) * 4;
      if (b.data[i] !== picture.data[j] || b.data[i + 1] !== picture.data[j + 1] ||
        b.data[i + 2] !== picture.data[j + 2]) ++off;
    }
  }
  return off;
}

function FileDate(name, kind, extension) {
  assert.match(name, new RegExp(`^quindara-${kind}-\\d{8}-\\d{6}\\.${extension}$`), name);
}

describe('presets in the address', () => {
  it('applies each parameter as clicks after start-up, and names the bad ones in a notice',
    async () => {
      // what: options shown selected, arrow presses from the same settings without them,
      // instruments shown, the run started, pieces of the notice.
      const cases = [
        { query: '' },
        { query: '?temperatura=50', selected: ['OpT(0)', 'OpV(0)'] },
        { query: '?temperatura=200', selected: ['OpT(3)', 'OpV(0)'] },
        { query: '?membrana=2', selected: ['OpT(1)', 'OpV(1)'] },
        { query: '?membrana=5', selected: ['OpT(1)', 'OpV(3)'] },
        { query: '?meccanismo=lineare', selected: ['OptL', 'OpT(1)', 'OpV(0)'] },
        { query: '?meccanismo=rotativo', selected: ['OptR', 'OpT(1)', 'OpV(0)'] },
        { query: '?pressione=3', presses: 3, baseline: '' },
        { query: '?pressione=-20', presses: -20, baseline: '' },
        { query: '?strumenti=1', instruments: true },
        { query: '?avvia=1', running: true },
        // The views: the menu's entries of the values on the axes and of slow motion checked.
        { query: '?valori=1', views: ['true', 'false'] },
        { query: '?lento=2', views: ['false', 'true'] },
        { query: '?lento=4&valori=1', views: ['true', 'true'] },
        { query: '?lento=3&valori=si', notice: ['«3»', '«lento»', '2, 4', '«si»', '«valori»'] },
        { query: '?lento=1&lento=8&valori=1', views: ['true', 'false'], notice: ['«1»', '«8»'] },
        {
          query: '?temperatura=150&membrana=3&meccanismo=lineare',
          selected: ['OptL', 'OpT(2)', 'OpV(2)']
        },
        {
          query: '?temperatura=150&membrana=3&meccanismo=lineare&pressione=-2&strumenti=1&avvia=1',
          selected: ['OptL', 'OpT(2)', 'OpV(2)'], presses: -2, instruments: true, running: true,
          baseline: '?temperatura=150&membrana=3&meccanismo=lineare'
        },
        // A repeated parameter takes its last valid value.
        {
          query: '?temperatura=50&temperatura=200&temperatura=999', selected: ['OpT(3)', 'OpV(0)'],
          notice: ['«999»', '«temperatura»', '50, 100, 150, 200']
        },
        {
          query: '?temperatura=120&membrana=2', selected: ['OpT(1)', 'OpV(1)'],
          notice: ['«120»', '«temperatura»', '50, 100, 150, 200']
        },
        {
          query: '?colore=rosso&avvia=1', running: true,
          notice: ['«colore»', 'temperatura, membrana']
        },
        {
          query: '?pressione=21&strumenti=1', instruments: true,
          notice: ['«21»', 'da -20 a 20']
        },
        {
          query: '?strumenti=0&meccanismo=lineari&membrana=3', selected: ['OpT(1)', 'OpV(2)'],
          notice: ['«0»', '«strumenti»', '«lineari»', 'rotativo, lineare']
        },
        // Values in any case, as the buttons write them; a mistyped name is told the right one.
        { query: '?meccanismo=Lineare', selected: ['OptL', 'OpT(1)', 'OpV(0)'] },
        {
          query: '?temperature=200&membrana=2', selected: ['OpT(1)', 'OpV(1)'],
          notice: ['«temperature»', 'Forse intendevi «temperatura»?']
        },
        { query: '?temperatura=&membrana=%C3%A8', notice: ['«»', '«è»', '1, 2, 3, 5'] },
        // What would not show as itself shows as its code: an override would turn the message
        // round, the quotation's own marks would seem to end it.
        { query: '?membrana=%E2%80%AE.atacifirev', notice: ['«U+202E.atacifirev»'] },
        { query: '?membrana=1%C2%BB%20e%20%C2%AB2', notice: ['«1U+00BB e U+00AB2»'] },
        // A parameter cut to its bound loses a whole character, not the end of its escapes.
        {
          query: '?membrana=' + 'a'.repeat(244) + '%E2%80%AE',
          notice: ['«' + 'a'.repeat(40) + '…»'], handed: 'membrana=' + 'a'.repeat(244)
        },
        {
          query: '?membrana=' + 'a'.repeat(245) + '%C3%A8',
          notice: ['«' + 'a'.repeat(40) + '…»'], handed: 'membrana=' + 'a'.repeat(245)
        },
        {
          query: '?membrana=' + 'a'.repeat(242) + '%F0%9F%98%80',
          notice: ['«' + 'a'.repeat(40) + '…»'], handed: 'membrana=' + 'a'.repeat(242)
        },
        {
          query: '?membrana=' + 'a'.repeat(238) + '%C3%A8%E2%82%AC',
          notice: ['«' + 'a'.repeat(40) + '…»'], handed: 'membrana=' + 'a'.repeat(238) + '%C3%A8'
        }
      ];
      const atmYOf = new Map();
      for (const c of cases) {
        await WithPage({ query: c.query }, async (page) => {
          const what = c.query || 'no query';
          if (c.running) await ExpectRunning(page, what);
          assert.deepEqual(await Selected(page), c.selected || ['OpT(1)', 'OpV(0)'], what);
          assert.deepEqual(await Visible(page, kInstruments), c.instruments ? kInstruments : [],
            what);
          const s = await State(page);
          assert.equal(s.running, !!c.running, what);
          assert.deepEqual(await page.evaluate(() => ['valori', 'lento'].map((a) =>
            document.querySelector(`[data-action=${a}]`).getAttribute('aria-checked'))),
          c.views || ['false', 'false'], what);
          atmYOf.set(c.query, s.atmY);
          if (c.presses !== undefined) {
            assert.ok(atmYOf.has(c.baseline), `${what}: the baseline runs first`);
            assert.equal(s.atmY, atmYOf.get(c.baseline) - kArrowStep * c.presses, `${what}: atmY`);
          }
          const notice = await Notice(page);
          if (!c.notice) {
            assert.equal(notice, null, `${what}: a notice`);
          } else {
            assert.ok(notice !== null, `${what}: no notice`);
            for (const piece of c.notice) assert.ok(notice.includes(piece), `${what}: ${notice}`);
            if (c.handed)
              assert.equal(await page.evaluate(() => QuindaraPage.lesson.query), c.handed, what);
            assert.equal(await page.$eval('#lesson-notice', (e) => e.getAttribute('role')),
              'alert');
          }
          // The notice takes no focus: Go keeps it, as after every start-up.
          assert.equal(await page.evaluate(() => document.activeElement.id), 'BtGo', what);
          if (c.running) await Stop(page);
        });
      }
    });

  it('closes the notice with its button or Escape, and reads it to screen readers', async () => {
    for (const close of ['button', 'Escape']) {
      await WithPage({ query: '?membrana=4' }, async (page) => {
        const nodes = await AccessibleNodes(page);
        if (nodes) {
          assert.ok(nodes.some((n) => n.role === 'alert'), 'no alert for screen readers');
          assert.ok(nodes.some((n) => n.role === 'button' && n.name === 'Chiudi'));
        }
        if (close === 'button') await page.click('#lesson-notice-close');
        else await page.keyboard.press('Escape');
        assert.equal(await Notice(page), null, close);
      });
    }
  });

  it('survives random, repeated, empty, huge and non-ASCII queries', async () => {
    const seed = Number(process.env.QUINDARA_FUZZ_SEED || Date.now() % 1000000);
    console.log(`query fuzz seed ${seed} (QUINDARA_FUZZ_SEED=${seed} repeats it)`);
    let state = seed;
    const random = () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648;
    const pick = (list) => list[Math.floor(random() * list.length)];
    const names = ['temperatura', 'membrana', 'meccanismo', 'pressione', 'strumenti', 'avvia', '',
      'x', 'Temperatura', '%74emperatura', 'temperatura%00', '%C3%A8', '%F0%9F%98%80', '%',
      '%ZZ', '+', '=', 'a'.repeat(300)];
    const values = ['50', '100', '150', '200', '1', '2', '3', '5', 'rotativo', 'lineare', '-20',
      '20', '0', '-0', '+3', '007', '1e3', '0x10', ' 50', '', '=', '==1', '%FF%FE', '%E2%82%AC',
      '%C3', '%', '%%', 'è', '€', '😀', '-', '-99999', '99999999999999999999',
      'x'.repeat(5000)];
    const queries = [];
    for (let i = 0; i < 24; ++i) {
      const parts = [];
      const count = Math.floor(random() * 8);
      for (let k = 0; k < count; ++k) {
        parts.push(pick(names) + pick(['=', '=', '=', '', '==']) + pick(values));
      }
      queries.push(pick(['?', '?', '??', '?&']) + parts.join(pick(['&', '&', '&&', ';'])) +
        pick(['', '', '#avvia=1', '&']));
    }
    queries.push('?' + '&'.repeat(200000));
    queries.push('?' + 'temperatura=50&'.repeat(5000) + 'avvia=1');
    queries.push('?temperatura=' + 'è'.repeat(300000));
    queries.push('?' + 'x='.repeat(100000));
    const { page, errors } = await OpenPage(browser);
    page.on('dialog', (d) => d.accept());
    try {
      for (const query of queries) {
        const shown = query.length > 80 ? `${query.slice(0, 80)}… (${query.length})` : query;
        await page.goto(pathToFileURL(kPage).href + query);
        await page.waitForFunction(() => QuindaraPage.lesson.presetApplied, { timeout: 10000 });
        // It still answers: a Clear draws its frame.
        const frames = (await State(page)).framesDrawn;
        await Click(page, 'BtClear');
        await WaitFor(page, (s, f) => s.framesDrawn > f, { arg: frames, timeout: 5000 });
        const notice = (await Notice(page)) || '';
        assert.ok(notice.length < 3000, `${shown}: a notice of ${notice.length} characters`);
        if ((await State(page)).running) await Stop(page);
        assert.deepEqual(errors, [], shown);
      }
    } finally {
      await page.close();
    }
  });
});

describe('the instruments', () => {
  it('show and hide with Ctrl+D, with the values of the moment, for the keyboard and screen ' +
    'readers', async () => {
    // The same single frames in two pages: one shows the instruments from the start, the
    // other only afterwards; both then show the same texts.
    const clicks = ['BtClear', 'BtPp', 'OpT(2)', 'BtClear'];
    const texts = [];
    for (const query of ['?strumenti=1', '']) {
      await WithPage({ query }, async (page) => {
        for (const name of clicks) {
          const frames = (await State(page)).framesDrawn;
          await Click(page, name);
          await WaitFor(page, (s, f) => s.framesDrawn > f && s.loopDepth === 0, { arg: frames });
        }
        if (query === '') {
          assert.deepEqual(await Visible(page, kInstruments), []);
          const before = await AccessibleNodes(page);
          assert.ok(!before?.some((n) => n.name === 'Step>' || n.name === 'Relazione'));
          await page.focus('#BtGo');
          await Control(page, 'd');
        }
        assert.deepEqual(await Visible(page, kInstruments), kInstruments);
        texts.push(await page.evaluate((names) => names.map((n) =>
          [n, document.getElementById(n).textContent, getComputedStyle(
            document.getElementById(n)).color]), kInstruments));
        const nodes = await AccessibleNodes(page);
        if (nodes) {
          for (const name of ['Step>', '<Step', 'Relazione'])
            assert.ok(nodes.some((n) => n.role === 'button' && n.name === name), name);
          assert.ok(nodes.some((n) => n.name === 'E :  [J/giro]'), 'the caption of LabE');
        }
        // Tab reaches them in the window's tab order.
        await page.focus('#BtGo');
        for (const name of ['BtStop', 'btexit', 'Pct', 'BtStep', 'BtStepb', 'BtClear', 'PcC',
          'BtRel', 'OpT(0)']) {
          await page.keyboard.press('Tab');
          assert.equal(await page.evaluate(() => document.activeElement.id), name);
        }
        // Their handlers: a step draws one frame and stops; Relazione shows the report.
        const s = await State(page);
        await Click(page, 'BtStep');
        await WaitFor(page, (t, f) => t.framesDrawn > f && t.loopDepth === 0,
          { arg: s.framesDrawn });
        await Sleep(100);
        assert.equal((await State(page)).framesDrawn, s.framesDrawn + 1);
        assert.equal((await State(page)).running, false);
        await Click(page, 'BtRel');
        assert.deepEqual(await Visible(page, ['Tx1']), ['Tx1']);
        // Hidden again, with the report, and the focus they had goes back to Go.
        await page.focus('#BtStep');
        await Control(page, 'd');
        assert.deepEqual(await Visible(page, [...kInstruments, 'Tx1']), []);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'BtGo');
        const after = await AccessibleNodes(page);
        assert.ok(!after?.some((n) => ['Step>', '<Step', 'Relazione', 'E :  [J/giro]']
          .includes(n.name)), 'the instruments are still met by screen readers');
      });
    }
    assert.deepEqual(texts[1], texts[0], 'shown later, the instruments show other values');
    assert.ok(texts[0].every(([n, t]) => t !== '' || n === 'PcC'), JSON.stringify(texts[0]));
  });

  it('show the gauge as its buffer holds it: drawn while hidden, at a new pixel ratio, ' +
    'while running', async () => {
    await WithPage({}, async (page) => {
      // The gauge's canvas on the page, and its buffer in the window canvas's worker.
      const Gauge = () => page.evaluate(async () => {
        const buffer = await QuindaraPage.surfaceUrl('PcC');
        return [document.querySelector('#PcC canvas').toDataURL(), buffer];
      });
      const Same = async (what) => {
        const [shown, held] = (await Gauge()).map((url) =>
          ReadPng(Buffer.from(url.split(',')[1], 'base64')));
        assert.equal(`${shown.width}x${shown.height}`, `${held.width}x${held.height}`, what);
        const rect = { x: 0, y: 0, width: held.width, height: held.height };
        assert.equal(DifferingShare(shown, held, rect, 0), 0, what);
      };
      const Run = async (name) => {
        const frames = (await State(page)).framesDrawn;
        await page.evaluate((f) => QuindaraPage.stopAtFrame(f), frames + 40);
        await Click(page, name);
        await WaitFor(page, (s, f) => s.framesDrawn >= f && s.loopDepth === 0,
          { arg: frames + 40 });
      };
      await Run('BtGo');
      const hidden = await page.evaluate(async () => (await QuindaraPage.pictures()).PcC.digest);
      // A zoom: the ratio and the viewport's size change.
      await page.setViewport({ width: 1250, height: 600, deviceScaleFactor: 2 });
      await page.waitForFunction(async () => (await QuindaraPage.pictures()).PcC.width === 30);
      await Control(page, 'd');
      assert.deepEqual(await Visible(page, ['PcC']), ['PcC']);
      await Same('shown after frames drawn while hidden and a new pixel ratio');
      await Run('BtGo');
      assert.notEqual(await page.evaluate(async () => (await QuindaraPage.pictures()).PcC.digest),
        hidden, 'the gauge did not change');
      await Same('after frames drawn while shown');
    });
  });

  it('stand at their places in whole pixels, the gauge at the device pixels', async () => {
    for (const scale of [1, 2]) {
      await WithPage({ query: '?strumenti=1', scale }, async (page) => {
        const places = await page.evaluate(() => {
          const frm = document.getElementById('Frm').getBoundingClientRect();
          return Object.fromEntries(['LabE', 'Label17', 'PcC', 'BtStep', 'Label6'].map((n) => {
            const r = document.getElementById(n).getBoundingClientRect();
            return [n, [r.left - frm.left, r.top - frm.top, r.width, r.height]];
          }));
        });
        // Twips / 15, from the window's table.
        assert.deepEqual(places, {
          LabE: [424, 368, 73, 17], Label17: [328, 368, 89, 17], PcC: [520, 24, 17, 457],
          BtStep: [920, 0, 41, 25], Label6: [472, 496, 89, 17]
        });
        const gauge = await page.$eval('#PcC canvas', (c) => [c.width, c.offsetWidth]);
        assert.equal(gauge[0], gauge[1] * scale, `the gauge at ${scale} device pixels`);
      });
    }
  });
});

describe('data and pictures', () => {
  it('Ctrl+E saves the frames and revolutions drawn, Ctrl+S the window as shown', async () => {
    const downloads = await CaptureDownloads();
    try {
      await WithPage({}, async (page) => {
        // Whether the page kept the browser from acting on its keys, as seen after them.
        await page.evaluate(() => {
          window.keysSeen = [];
          window.addEventListener('keydown', (e) => {
            if (e.ctrlKey) window.keysSeen.push([e.key, e.defaultPrevented]);
          });
        });
        await Control(page, 'd');
        // Two revolutions and more: LabE shows the energy of the last.
        const start = (await State(page)).framesDrawn;
        await page.evaluate((f) => QuindaraPage.stopAtFrame(f), start + 650);
        await Click(page, 'BtGo');
        await WaitFor(page, (s, f) => s.framesDrawn >= f && !s.running && s.loopDepth === 0,
          { arg: start + 650, timeout: 20000 });
        await Control(page, 'e');
        const data = await downloads.next();
        FileDate(data.name, 'dati', 'csv');
        assert.deepEqual([...data.bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'no byte-order mark');
        const lines = data.bytes.subarray(3).toString('utf8').split('\r\n');
        const blank = lines.indexOf('');
        const head = lines[0].split(';');
        assert.equal(head.length, 5, lines[0]);
        assert.ok(head.includes('Volume [dm³]') && head.includes('Pressione [N/cm²]'), lines[0]);
        const number = (t) => Number(t.replace(',', '.'));
        // A quoted field without its quotes: the decimal numbers are quoted, so that an import
        // that takes ',' as a separator too does not split them.
        const fields = (l) => l.split(';').map((f) => /^".*"$/.test(f) ? f.slice(1, -1) : f);
        assert.match(lines[1].split(';')[2], /^"\d+,\d{3}"$/, lines[1]);
        const frames = lines.slice(1, blank).map(fields);
        const s = await State(page);
        assert.ok(frames.length >= 650, `${frames.length} frames`);
        frames.forEach((f, i) => assert.equal(Number(f[0]), Number(frames[0][0]) + i, 'a gap'));
        const last = frames[frames.length - 1];
        assert.equal(Number(last[0]), s.framesDrawn);
        assert.ok(Math.abs(number(last[1]) - s.crankAngle) <= 0.00005, `angle ${last[1]}`);
        // The last point is where the diagram's markers stand.
        const markers = await page.evaluate(() => {
          const client = QuindaraPage.placeOf('Pct');
          return {
            x: QuindaraPage.placeOf('Spx').left - client.left - 1,
            y: QuindaraPage.placeOf('Spy').top - client.top - 1
          };
        });
        const volume = (markers.x * 15 - 235) / 500;
        const pressure = 10 * (markers.y * 15 - 6975) / s.atmY;
        assert.ok(Math.abs(number(last[2]) - volume) <= 0.031, `volume ${last[2]}, ${volume}`);
        assert.ok(Math.abs(number(last[3]) - pressure) <= 10 * 15 / Math.abs(s.atmY) + 0.001,
          `pressure ${last[3]}, ${pressure}`);
        assert.ok(last[4].length > 0, 'no phase');
        const revolutions = lines.slice(blank + 2).filter((l) => l !== '').map(fields);
        assert.ok(revolutions.length >= 1, lines.slice(blank).join('|'));
        const labE = await Text(page, 'LabE');
        assert.match(labE, /^-?\d+$/);
        const lastRevolution = revolutions[revolutions.length - 1];
        assert.equal(lastRevolution[2], labE);
        // Beside LabE's whole joules, the loop's area they round, to two decimals.
        assert.match(lastRevolution[3], /^-?\d+,\d\d$/);
        assert.equal(Math.round(number(lastRevolution[3])), Number(labE), lastRevolution[3]);
        // Clear starts the recording again.
        await Click(page, 'BtClear');
        await WaitFor(page, (t, f) => t.framesDrawn > f && t.loopDepth === 0,
          { arg: s.framesDrawn });
        await Control(page, 'e');
        const cleared = (await downloads.next()).bytes.toString('utf8').split('\r\n');
        assert.equal(cleared.indexOf(''), 2, 'after Clear: one frame');
        assert.equal(cleared[4], '', 'after Clear: no revolution');
        // Ctrl+P stays the browser's.
        const print = await page.evaluate(() => {
          const e = new KeyboardEvent('keydown', { key: 'p', ctrlKey: true, bubbles: true,
            cancelable: true });
          document.dispatchEvent(e);
          return e.defaultPrevented;
        });
        assert.equal(print, false, 'Ctrl+P');
        const seen = await page.evaluate(() => window.keysSeen.filter(([k]) => k !== 'Control'));
        assert.deepEqual(seen, [['d', true], ['e', true], ['e', true], ['p', false]]);
      });
      // With the report shown at one pixel ratio: a text box's text is its value.
      for (const [scale, report] of [[1, true], [2, false]]) {
        await WithPage({ query: '?strumenti=1', scale }, async (page) => {
          if (report) await Click(page, 'BtRel');
          await page.mouse.move(5, 600);
          await Control(page, 's');
          const file = await downloads.next();
          FileDate(file.name, 'finestra', 'png');
          const picture = ReadPng(file.bytes);
          assert.deepEqual([picture.width, picture.height],
            [kWindow.width * scale, kWindow.height * scale]);
          // The drawings are the page's own pixels, and the rest is what the page shows.
          for (const [i, s] of (await SurfaceBuffers(page)).entries()) {
            if (!s.shown) continue;
            assert.equal(DifferentFromBuffer(picture, s, s.left * scale, s.top * scale), 0,
              `surface ${i} at ${scale}`);
          }
          // Beside the report, the picture is the page's within the tolerance of the other
          // pictures of the window; the report's text is laid out in slightly other places in
          // the picture, so there its ink is compared.
          const shot = ReadPng(await WindowPicture(page));
          const box = report ? [567 * scale, 480 * scale] : [0, 0];
          const beside = (DifferingShare(shot, picture,
            { x: 0, y: 0, width: shot.width, height: shot.height }, 32) * shot.width * shot.height -
            (box[0] ? DifferingShare(shot, picture,
              { x: 0, y: 0, width: box[0], height: box[1] }, 32) * box[0] * box[1] : 0)) /
            (shot.width * shot.height - box[0] * box[1]);
          console.log(`window picture at ${scale}: ${(100 * beside).toFixed(2)} % of the pixels ` +
            'differ from the page on the screen');
          assert.ok(beside <= 0.02, `${beside}`);
          if (box[0]) {
            const ink = (png) => {
              let dark = 0;
              for (let y = 0; y < box[1]; ++y) {
                for (let x = 0; x < box[0]; ++x)
                  if (png.data[(y * png.width + x) * 4] < 128) ++dark;
              }
              return dark;
            };
            const [a, b] = [ink(shot), ink(picture)];
            assert.ok(Math.abs(a - b) <= 0.05 * a, `the report's ink: ${a} on the page, ${b}`);
          }
        });
      }
    } finally {
      await downloads.close();
    }
  });

  it('the diagram menu saves the diagram alone, with a right click or a long touch', async () => {
    const downloads = await CaptureDownloads();
    try {
      await WithPage({}, async (page) => {
        // A touch screen: the page loads again.
        await page.setViewport({ width: 1300, height: 620, hasTouch: true });
        await page.waitForFunction(() => QuindaraPage.lesson.presetApplied, { timeout: 10000 });
        // The markers away from where their elements were made.
        const start = (await State(page)).framesDrawn;
        await page.evaluate((f) => QuindaraPage.stopAtFrame(f), start + 60);
        await Click(page, 'BtGo');
        await WaitFor(page, (s, f) => s.framesDrawn >= f && !s.running && s.loopDepth === 0,
          { arg: start + 60 });
        const inside = await page.evaluate(() => {
          const r = document.querySelector('#Pct .surface').getBoundingClientRect();
          return [r.left + 300, r.top + 420];
        });
        // A long touch opens the menu; a right click does too.
        await page.touchscreen.touchStart(...inside);
        await Sleep(900);
        await page.touchscreen.touchEnd();
        const items = async () => page.evaluate(() => {
          const m = document.getElementById('lesson-menu');
          return m.checkVisibility() ? Array.from(m.querySelectorAll('[role=menuitem]'))
            .map((i) => i.firstChild.textContent) : null;
        });
        assert.deepEqual(await items(), ['Salva i dati', 'Salva la finestra', 'Salva il diagramma',
          'Copia collegamento']);
        await page.keyboard.press('Escape');
        assert.equal(await items(), null);
        // From the keyboard, on the focused diagram; Esc gives the focus back. Firefox makes the
        // contextmenu event of Shift+F10 from its window's own key handling, which the keys
        // WebDriver BiDi sends do not pass through: there the keys are Chromium's to check.
        if (!kFirefox) {
          await page.focus('#Pct');
          await page.keyboard.down('Shift');
          await page.keyboard.press('F10');
          await page.keyboard.up('Shift');
          assert.equal((await items()).length, 4, 'Shift+F10');
          await page.keyboard.press('Escape');
          assert.equal(await page.evaluate(() => document.activeElement.id), 'Pct');
        }
        await page.mouse.click(...inside, { button: 'right' });
        assert.equal((await items()).length, 4);
        assert.equal(await page.evaluate(() => document.activeElement.textContent),
          'Salva i datiCtrl+E', 'the menu takes the focus');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Enter');
        assert.equal(await items(), null);
        const file = await downloads.next();
        FileDate(file.name, 'diagramma', 'png');
        const picture = ReadPng(file.bytes);
        assert.deepEqual([picture.width, picture.height], [kDiagram.width, kDiagram.height]);
        // The box's border, the drawing exactly (the buttons and options left out), and the
        // labels: "10 J" in green.
        const i = 0;
        assert.deepEqual([...picture.data.subarray(i, i + 3)], [0, 0, 0], 'no border');
        const pct = (await SurfaceBuffers(page))[1];
        const labels = await page.evaluate(() => {
          const client = QuindaraPage.placeOf('Pct');
          const shown = document.querySelectorAll('#Pct .client > .label, #Pct .client > .shape');
          return Array.from(shown)
            .filter((e) => e.checkVisibility()).map((e) => {
              const r = QuindaraPage.placeOf(e.id);
              const [x, y] = [r.left - client.left - 1, r.top - client.top - 1];
              return [x, y, x + r.width, y + r.height];
            });
        });
        assert.equal(DifferentFromBuffer(picture, { ...pct, covered: labels }, 1, 1), 0);
        const tenJ = await page.evaluate(() => {
          const client = document.querySelector('#Pct .client').getBoundingClientRect();
          const r = document.getElementById('Label1').getBoundingClientRect();
          return [r.left - client.left + 1, r.top - client.top + 1, r.width, r.height];
        });
        let green = 0;
        for (let y = tenJ[1]; y < tenJ[1] + tenJ[3]; ++y) {
          for (let x = tenJ[0]; x < tenJ[0] + tenJ[2]; ++x) {
            const k = (y * picture.width + x) * 4;
            if (picture.data[k + 1] > 120 && picture.data[k] < 100) ++green;
          }
        }
        assert.ok(green > 10, 'no "10 J" in the picture');
        // The current point's red marker, where it is now.
        const sp0 = await page.evaluate(() => {
          const client = QuindaraPage.placeOf('Pct'), p = QuindaraPage.placeOf('Sp0');
          return [p.left - client.left + p.width / 2, p.top - client.top + p.height / 2];
        });
        const k = (Math.floor(sp0[1]) * picture.width + Math.floor(sp0[0])) * 4;
        assert.deepEqual([...picture.data.subarray(k, k + 3)], [255, 0, 0], 'no current point');
      });
    } finally {
      await downloads.close();
    }
  });
});

describe('the link', () => {
  it('copies the address of the current settings, which opens the page so set', async () => {
    // Firefox has no such permissions to grant: its profile lets the page use the clipboard.
    if (!kFirefox) {
      await browser.defaultBrowserContext().overridePermissions('file://',
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    }
    let link = null;
    await WithPage({}, async (page) => {
      for (const name of ['OpT(3)', 'OpV(2)', 'OptL', 'BtPp', 'BtPp'])
        await Click(page, name);
      await Control(page, 'd');
      await Sleep(400);
      await WaitFor(page, (s) => s.loopDepth === 0);
      await page.click('#CopiaCollegamento');
      // The clipboard's answer comes later than the click: the status follows it.
      await page.waitForFunction(() =>
        document.getElementById('lesson-status').textContent === 'Collegamento copiato',
        { timeout: 3000 }).catch(() => {});
      const status = await page.$eval('#lesson-status', (e) =>
        [e.checkVisibility(), e.textContent, e.getAttribute('role')]);
      assert.deepEqual(status, [true, 'Collegamento copiato', 'status']);
      link = await page.evaluate(() => QuindaraPage.lesson.link);
      assert.ok(link.startsWith(pathToFileURL(kPage).href + '?'), link);
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link,
        'not on the clipboard');
      const expected = { selected: await Selected(page), atmY: (await State(page)).atmY };
      // The same from the diagram's menu.
      const box = await page.$eval('#Pct .surface', (c) => {
        const r = c.getBoundingClientRect();
        return [r.left + 300, r.top + 420];
      });
      await page.mouse.click(...box, { button: 'right' });
      await page.click('[data-action=collegamento]');
      assert.equal(await page.evaluate(() => QuindaraPage.lesson.link), link);
      const { page: other, errors } = await OpenPage(browser, { query: new URL(link).search });
      try {
        assert.deepEqual(await Selected(other), expected.selected);
        assert.equal((await State(other)).atmY, expected.atmY);
        assert.deepEqual(await Visible(other, kInstruments), kInstruments);
        assert.equal(await Notice(other), null);
        assert.deepEqual(errors, []);
      } finally {
        await other.close();
      }
    });
  });
});

describe('the readout', () => {
  it('shows volume and pressure under the pointer, never over the current point', async () => {
    await WithPage({}, async (page) => {
      // The current point's marker in the viewport (the page paints it where its element does
      // not follow).
      await page.evaluate(() => {
        window.CurrentPoint = () => {
          const frm = document.getElementById('Frm').getBoundingClientRect();
          const p = QuindaraPage.placeOf('Sp0');
          return { left: frm.left + p.left, top: frm.top + p.top, right: frm.left + p.left +
            p.width, bottom: frm.top + p.top + p.height };
        };
      });
      const canvas = await page.$eval('#Pct .surface', (c) => {
        const r = c.getBoundingClientRect();
        return { left: r.left, top: r.top };
      });
      const read = async () => page.evaluate(() => {
        const t = document.getElementById('lesson-readout');
        return t.checkVisibility() ? t.textContent : null;
      });
      const atmY = (await State(page)).atmY;
      for (const [x, y] of [[400, 200], [120, 380], [600, 300]]) {
        await page.mouse.move(canvas.left + x, canvas.top + y);
        await page.waitForFunction(() =>
          document.getElementById('lesson-readout').checkVisibility(), { timeout: 2000 });
        const m = (await read()).match(/^V (\d+,\d) dm³ · p (-?\d+,\d) N\/cm²$/);
        assert.ok(m, await read());
        const number = (t) => Number(t.replace(',', '.'));
        assert.ok(Math.abs(number(m[1]) - 2 * (x * 15 - 300) / 1000) <= 0.05, m[0]);
        assert.ok(Math.abs(number(m[2]) - 10 * (y * 15 - 7000) / atmY) <= 0.05, m[0]);
      }
      // Over a button of the diagram it goes, and outside the diagram too.
      await page.hover('#BtClear');
      assert.equal(await read(), null);
      // During a run, with the pointer beside the current point, the readout keeps clear of it
      // at every frame the browser shows.
      await Click(page, 'BtGo');
      await Sleep(200);
      const sp0 = await page.evaluate(() => {
        const r = CurrentPoint();
        return [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
      });
      await page.mouse.move(sp0[0] + 4, sp0[1] - 3);
      const result = await page.evaluate(() => new Promise((resolve) => {
        let frames = 0, shown = 0, covered = 0;
        const check = () => {
          const t = document.getElementById('lesson-readout');
          if (t.checkVisibility()) {
            ++shown;
            const a = t.getBoundingClientRect();
            const b = CurrentPoint();
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
              ++covered;
          }
          if (++frames < 120) requestAnimationFrame(check);
          else resolve({ frames, shown, covered });
        };
        requestAnimationFrame(check);
      }));
      assert.ok(result.shown > 100, JSON.stringify(result));
      assert.equal(result.covered, 0, JSON.stringify(result));
      await page.mouse.move(5, 600);
      assert.equal(await read(), null);
      await Stop(page);
    });
  });
});

describe('the views', () => {
  // The pixels of a picture that differ from another's, within the diagram's client area.
  const kClient = { left: 561, top: 25, width: 647, height: 487 };
  function Changed(before, after) {
    const changed = new Map();
    for (let y = kClient.top; y < kClient.top + kClient.height; ++y) {
      for (let x = kClient.left; x < kClient.left + kClient.width; ++x) {
        const k = (y * before.width + x) * 4;
        if ([0, 1, 2].some((c) => before.data[k + c] !== after.data[k + c]))
          changed.set(`${x},${y}`, [...after.data.subarray(k, k + 3)].join(' '));
      }
    }
    return changed;
  }
  async function Shot(page) {
    await page.evaluate(() => { document.getElementById('lesson-status').hidden = true; });
    await page.mouse.move(5, 600);
    return ReadPng(await WindowPicture(page));
  }
  async function ControlShift(page, key) {
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press(key);
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    await Settled(page);
  }
  const StatusSays = (page, text) => page.waitForFunction((t) =>
    document.getElementById('lesson-status').textContent === t, { timeout: 3000 }, text);
  async function MenuChecks(page) {
    const box = await page.$eval('#Pct .surface', (c) => {
      const r = c.getBoundingClientRect();
      return [r.left + 300, r.top + 420];
    });
    await page.mouse.click(...box, { button: 'right' });
    const checks = await page.evaluate(() => Array.from(
      document.querySelectorAll('#lesson-menu [role=menuitemcheckbox]'))
      .map((i) => [i.dataset.action, i.getAttribute('aria-checked')]));
    await page.keyboard.press('Escape');
    return Object.fromEntries(checks);
  }

  it('Ctrl+Shift+V writes the values on the axes pixel for pixel as the desktop does, and ' +
    'takes them away', async () => {
    // The desktop's values: what its picture with them changed from the one without.
    const expected = Changed(ReadPng(path.join(kReference, 'go300.png')),
      ReadPng(path.join(kReference, 'values.png')));
    assert.ok(expected.size > 500, `${expected.size} pixels of values`);
    await WithPage({}, async (page) => {
      assert.deepEqual(await MenuChecks(page), { valori: 'false', lento: 'false' });
      const before = await Shot(page);
      await ControlShift(page, 'KeyV');
      await StatusSays(page, 'Valori sugli assi mostrati');
      const written = await Shot(page);
      const got = Changed(before, written);
      // The markers lie over the drawing, their edges blended with what is under them: the
      // pixels beside them are left out.
      const markers = await page.evaluate(() => ['Spx', 'Spy', 'Sp0'].map((n) => {
        const r = QuindaraPage.placeOf(n);
        return [r.left - 1, r.top - 1, r.left + r.width + 1, r.top + r.height + 1];
      }));
      const free = (at) => {
        const [x, y] = at.split(',').map(Number);
        return !markers.some(([l, t, r, b]) => x >= l && x <= r && y >= t && y <= b);
      };
      const wrong = [...expected].filter(([at, rgb]) => free(at) && got.get(at) !== rgb)
        .concat([...got].filter(([at]) => free(at) && !expected.has(at)));
      assert.deepEqual(wrong.slice(0, 10), [], `${wrong.length} of ${expected.size} pixels differ`);
      assert.deepEqual(await MenuChecks(page), { valori: 'true', lento: 'false' });
      // Again, from the menu: the diagram as it was.
      const box = await page.$eval('#Pct .surface', (c) => {
        const r = c.getBoundingClientRect();
        return [r.left + 300, r.top + 420];
      });
      await page.mouse.click(...box, { button: 'right' });
      await page.click('[data-action=valori]');
      await StatusSays(page, 'Valori sugli assi tolti');
      await Settled(page);
      assert.deepEqual([...Changed(before, await Shot(page)).keys()].filter(free), []);
    });
  });

  it('Ctrl+L goes round the rates, and lento=2 draws the same revolution of 300 frames',
    async () => {
      await WithPage({}, async (page) => {
        for (const [said, checked] of [
          ['Al rallentatore, a metà velocità: un giro in 6 s', 'true'],
          ['Al rallentatore, a un quarto della velocità: un giro in 12 s', 'true'],
          ['Velocità normale: un giro in 3 s', 'false']]) {
          await Control(page, 'l');
          await StatusSays(page, said);
          assert.equal((await MenuChecks(page)).lento, checked, said);
        }
      });
      // Told while the run the preset starts goes on.
      await WithPage({ query: '?lento=4&avvia=1' }, async (page) => {
        assert.deepEqual(await MenuChecks(page), { valori: 'false', lento: 'true' });
        assert.equal((await State(page)).running, true);
        await Stop(page);
      });
      const reference = ReadReferenceState();
      await WithPage({ query: '?lento=2&valori=1' }, async (page) => {
        assert.deepEqual(await MenuChecks(page), { valori: 'true', lento: 'true' });
        await page.click('#CopiaCollegamento');
        await WaitFor(page, () => true);
        const link = await page.evaluate(() => QuindaraPage.lesson.link);
        assert.match(link, /valori=1&lento=2$/);
        const start = (await State(page)).framesDrawn;
        await page.evaluate((last) => QuindaraPage.stopAtFrame(last), start + 300);
        await Click(page, 'BtGo');
        await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 20000 });
        const s = await State(page);
        assert.equal(s.framesDrawn, reference.framesDrawn);
        for (const [field, value] of [['crankAngle', 'CrankAngle'], ['cycleCount', 'CycleCount'],
          ['dispX', 'DispX'], ['atmY', 'AtmY']])
          assert.equal(s[field], reference[value], field);
      });
    });
});
