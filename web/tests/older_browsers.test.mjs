// SPDX-License-Identifier: GPL-3.0-or-later
// The page in older browsers, as the browser shows it with what they lack taken away before the
// page's scripts run: without a canvas to hand over (Safari before 16.4: no
// transferControlToOffscreen, or no OffscreenCanvas), without workers, without
// Element.checkVisibility (Safari before 17.4), the page opens with the same picture, animates
// the same frames and saves the window; without WebAssembly, or with its scripts blocked, it
// says so in place of its loading line. The oldest browsers of README.md's list, a row each:
// their scripts' syntax is what the page's bundles hold, and without what they lack of the
// page's interfaces the page works as in today's.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { kPage, kRoot, Launch, OpenPage, State, WaitFor, WindowPicture } from './browser.mjs';
import { DifferingShare, ReadPng } from './pixels.mjs';

let browser;
before(async () => { browser = await Launch(); });
after(async () => { await browser?.close(); });

// The downloads the page starts are kept, not made: their names and addresses.
function KeepDownloads() {
  window.downloadsMade = [];
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (!this.download) return click.call(this);
    window.downloadsMade.push({ name: this.download, href: this.href });
    return undefined;
  };
}

// A digest of the engine's picture of the window, with its size.
function WindowDigest(page) {
  return page.evaluate(async () => {
    const i = await QuindaraPage.windowImage();
    let h = 2166136261;
    for (let k = 0; k < i.data.length; ++k) h = Math.imul(h ^ i.data[k], 16777619) >>> 0;
    return `${i.width}x${i.height}:${h}`;
  });
}

// Whether an element is shown, by what every browser has.
const Shown = (page, selector) =>
  page.$eval(selector, (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !==
    'hidden');

// The page opened with remove run before its scripts: its first picture, its picture after
// 120 frames run with Go, what Ctrl+S saved and the notice shown, the engine's workers, whether
// the full-screen control shows and the errors logged.
async function Run(remove) {
  const { page, errors } = await OpenPage(browser, {
    prepare: async (p) => {
      await p.evaluateOnNewDocument(KeepDownloads);
      if (remove) await p.evaluateOnNewDocument(remove);
    }
  });
  try {
    // The page's texts brought up to date first: the engine holds some while it runs.
    await State(page);
    const first = await WindowDigest(page);
    const shot = ReadPng(await WindowPicture(page));
    const frames = (await State(page)).framesDrawn + 120;
    await page.evaluate((f) => QuindaraPage.stopAtFrame(f), frames);
    await page.click('#BtGo');
    await WaitFor(page, (s, f) => s.framesDrawn >= f && s.loopDepth === 0, { arg: frames });
    const crank = (await State(page)).crankAngle;
    const animated = await WindowDigest(page);
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => window.downloadsMade.length > 0 ||
      document.getElementById('lesson-notice')?.getClientRects().length > 0, { timeout: 10000 });
    const saved = await page.evaluate(async () => {
      const d = window.downloadsMade[0];
      if (!d) return null;
      const bytes = new Uint8Array(await (await fetch(d.href)).arrayBuffer());
      return { name: d.name, head: Array.from(bytes.slice(0, 8)) };
    });
    const notice = await page.evaluate(() => {
      const n = document.getElementById('lesson-notice');
      return n && n.getClientRects().length > 0 ? n.innerText : null;
    });
    return { first, shot, crank, animated, saved, notice, workers: page.workers().length,
      fullScreen: await Shown(page, '#fullscreen'), errors };
  } finally {
    await page.close();
  }
}

const kPngSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// What the oldest browsers lack of the interfaces the page uses.
const kLacking = {
  checkVisibility: () => { delete Element.prototype.checkVisibility; },
  offscreenCanvas: () => {
    delete window.OffscreenCanvas;
    delete HTMLCanvasElement.prototype.transferControlToOffscreen;
  },
  visualViewport: () => { delete window.visualViewport; },
  fullscreen: () => {
    for (const name of ['fullscreenEnabled', 'fullscreenElement', 'exitFullscreen',
      'onfullscreenchange'])
      delete Document.prototype[name];
    delete Element.prototype.requestFullscreen;
  }
};

// README.md's list of the oldest browsers, a row each: esbuild's name of it (the bundles'
// target, web/src/CMakeLists.txt), what it lacks of the page's interfaces (see kLacking) and
// where the engine then runs.
const kOldest = [
  { browser: 'Chrome 84, Edge 84', target: 'chrome84', lacks: ['checkVisibility'],
    workers: 1, fullScreen: true },
  { browser: 'Firefox 65', target: 'firefox65',
    lacks: ['checkVisibility', 'offscreenCanvas', 'visualViewport'], workers: 0,
    fullScreen: true },
  { browser: 'Safari 14.1', target: 'safari14.1',
    lacks: ['checkVisibility', 'offscreenCanvas', 'fullscreen'], workers: 0, fullScreen: false },
  { browser: 'Safari on iPadOS 14.5', target: 'ios14.5',
    lacks: ['checkVisibility', 'offscreenCanvas', 'fullscreen'], workers: 0, fullScreen: false }
];

// The page's scripts as the page holds them: its own bundle, the engine's and the module's.
function PageScripts() {
  const html = fs.readFileSync(kPage, 'utf8');
  const scripts = [...html.matchAll(/<script([^>]*)>([\s\S]*?)<\/script>/g)]
    .map((m) => ({ id: (m[1].match(/id="([^"]+)"/) || [null, 'page'])[1], code: m[2] }))
    .filter((s) => s.code.trim() !== '');
  assert.deepEqual(scripts.map((s) => s.id).sort(), ['page', 'quindara-engine', 'quindara-module']);
  return scripts;
}

// esbuild, as the page's build has it (web/node_modules).
async function Esbuild() {
  const main = path.join(kRoot, 'web/node_modules/esbuild/lib/main.js');
  if (!fs.existsSync(main)) throw new Error(`${main} is missing: npm ci in web/ (scripts/web)`);
  return import(pathToFileURL(main).href);
}

describe('older browsers', () => {
  it('open, animate and save the same pictures without a canvas to hand over, workers or ' +
    'checkVisibility', async () => {
    const normal = await Run(null);
    assert.deepEqual(normal.errors, [], 'the page logged errors');
    assert.equal(normal.workers, 1);
    assert.notEqual(normal.animated, normal.first, 'Go drew nothing new');
    const cases = [
      { what: 'no transferControlToOffscreen', workers: 0,
        remove: () => { delete HTMLCanvasElement.prototype.transferControlToOffscreen; } },
      { what: 'no OffscreenCanvas', workers: 0, remove: () => { delete window.OffscreenCanvas; } },
      { what: 'no Worker', workers: 0, remove: () => { delete window.Worker; } },
      { what: 'no checkVisibility', workers: 1,
        remove: () => { delete Element.prototype.checkVisibility; } }
    ];
    for (const c of cases) {
      const older = await Run(c.remove);
      assert.deepEqual(older.errors, [], `${c.what}: the page logged errors`);
      assert.equal(older.workers, c.workers, c.what);
      assert.equal(older.first, normal.first, `${c.what}: the first picture`);
      const rect = { x: 0, y: 0, width: normal.shot.width, height: normal.shot.height };
      // The engine's pictures are the same to the bit (above); what the browser shows of them
      // under the controls may differ by a few levels at a few controls' corners where the
      // canvas is the page's own (the browser layers it otherwise).
      assert.equal(DifferingShare(older.shot, normal.shot, rect, 8), 0, `${c.what}: the shot`);
      assert.equal(older.crank, normal.crank, `${c.what}: the crank after Go`);
      assert.equal(older.animated, normal.animated, `${c.what}: the picture after Go`);
      assert.equal(older.notice, null, `${c.what}: a notice on Ctrl+S`);
      assert.ok(older.saved, `${c.what}: Ctrl+S saved nothing`);
      assert.match(older.saved.name, /^quindara-finestra-\d{8}-\d{6}\.png$/, c.what);
      assert.deepEqual(older.saved.head, kPngSignature, `${c.what}: not a PNG`);
    }
  });

  it('say in Italian that a picture failed, its error in the console only', async () => {
    const { page, errors } = await OpenPage(browser, {
      prepare: (p) => p.evaluateOnNewDocument(() => {
        HTMLCanvasElement.prototype.toBlob = function () { throw new Error('toBlob is broken'); };
      })
    });
    try {
      await page.keyboard.down('Control');
      await page.keyboard.press('s');
      await page.keyboard.up('Control');
      await page.waitForFunction(() =>
        document.getElementById('lesson-notice')?.getClientRects().length > 0);
      const notice = await page.$eval('#lesson-notice', (n) => n.innerText.split('\n')[0]);
      assert.equal(notice,
        "L'immagine non si è potuta salvare: il browser non è riuscito a comporla.");
      assert.equal(errors.length, 1, `${errors}`);
      assert.match(errors[0], /^console: the picture: .*toBlob is broken/);
    } finally {
      await page.close();
    }
  });

  it('say in Italian what the browser lacks, or that the scripts did not run, in place of the ' +
    'loading line', async () => {
    const Opened = async (url, remove) => {
      const page = await browser.newPage();
      try {
        if (remove) await page.evaluateOnNewDocument(remove);
        await page.goto(url);
        await page.waitForFunction(() => document.readyState === 'complete');
        const text = (selector) => page.$eval(selector, (e) => e.textContent);
        return { loading: await Shown(page, '#loading'), notrun: await Shown(page, '#notrun'),
          window: await Shown(page, '#Frm'), loadingText: await text('#loading'),
          notrunText: await text('#notrun') };
      } finally {
        await page.close();
      }
    };
    const url = pathToFileURL(kPage).href;
    const lacking = await Opened(url, () => { delete window.WebAssembly; });
    assert.equal(lacking.loading, true);
    assert.equal(lacking.notrun, false);
    assert.match(lacking.loadingText,
      /^Quindara non può funzionare in questo browser: gli manca WebAssembly\b/);
    // Blocked by the page's security policy.
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quindara-blocked-'));
    try {
      const blocked = path.join(dir, 'quindara.html');
      const html = fs.readFileSync(kPage, 'utf8');
      fs.writeFileSync(blocked, html.replace('<meta charset="utf-8">', '<meta charset="utf-8">' +
        '<meta http-equiv="Content-Security-Policy" content="script-src \'none\'">'));
      const stopped = await Opened(pathToFileURL(blocked).href, null);
      assert.deepEqual([stopped.loading, stopped.notrun, stopped.window], [false, true, false]);
      assert.match(stopped.notrunText, /^Quindara non si è potuta avviare: il browser non ne ha /);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
});

describe('the oldest browsers', () => {
  it('read every script of the page as it is', async () => {
    const { transformSync } = await Esbuild();
    const scripts = PageScripts();
    for (const row of kOldest) {
      for (const script of scripts) {
        // What esbuild has to rewrite for the browser is syntax it cannot read.
        const as = (target) => transformSync(script.code, { loader: 'js', target }).code;
        assert.ok(as(row.target) === as('esnext'),
          `${row.browser}: ${script.id} holds syntax it cannot read`);
      }
    }
  });

  for (const row of kOldest) {
    it(`open, animate and save the same pictures as ${row.browser} would`, async () => {
      const normal = await Run(null);
      const lacks = row.lacks.map((name) => kLacking[name].toString());
      const older = await Run(new Function(lacks.map((f) => `(${f})();`).join('\n')));
      assert.deepEqual(older.errors, [], 'the page logged errors');
      assert.equal(older.workers, row.workers, 'the engine\'s workers');
      assert.equal(older.fullScreen, row.fullScreen, 'the full-screen control');
      assert.equal(older.first, normal.first, 'the first picture');
      const rect = { x: 0, y: 0, width: normal.shot.width, height: normal.shot.height };
      assert.equal(DifferingShare(older.shot, normal.shot, rect, 8), 0, 'the shot');
      assert.equal(older.crank, normal.crank, 'the crank after Go');
      assert.equal(older.animated, normal.animated, 'the picture after Go');
      assert.equal(older.notice, null, 'a notice on Ctrl+S');
      assert.match(older.saved?.name ?? '', /^quindara-finestra-\d{8}-\d{6}\.png$/);
      assert.deepEqual(older.saved.head, kPngSignature, 'not a PNG');
    });
  }
});
