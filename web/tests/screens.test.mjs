// SPDX-License-Identifier: GPL-3.0-or-later
// The page on the screens of a school: tablets and phones by touch, before start-up and
// without JavaScript.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { kPage, kRoot, Launch, OpenPage, WithOpenPage, Sleep, State, WaitFor } from './browser.mjs';

const kShots = path.join(kRoot, 'build-web/screens');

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
}

// A tap on Go starts the engine, a tap on Stop stops it.
async function ExpectTapsWork(page, what) {
  await Tap(page, 'BtGo');
  await WaitFor(page, (s) => s.running, { timeout: 2000 });
  const from = (await State(page)).framesDrawn;
  await Sleep(200);
  assert.ok((await State(page)).framesDrawn - from >= 10, `${what}: Go tapped, no frames`);
  await Tap(page, 'BtStop');
  await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 2000 });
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
          await ExpectTapsWork(page, d.name);
          // Turned, and back.
          for (const [width, height] of [[d.height, d.width], [d.width, d.height]]) {
            await page.setViewport({ width, height, deviceScaleFactor: d.scale, isMobile: true,
              hasTouch: true });
            await Sleep(100);
            ExpectFits(await Placement(page), `${d.name} turned to ${width} x ${height}`);
          }
          await ExpectTapsWork(page, `${d.name} turned and back`);
        }, { width: d.width, height: d.height, scale: d.scale, mobile: true });
      });
  }
});

describe('before start-up', () => {
  it('says that Quindara is loading until the first picture', async () => {
    const page = await browser.newPage();
    const front = await browser.newPage();
    try {
      // A page in the background waits for its first showing to start.
      await front.bringToFront();
      await page.goto(pathToFileURL(kPage).href);
      await page.waitForFunction(() => document.getElementById('BtGo') !== null);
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
    const page = await browser.newPage();
    try {
      await page.setJavaScriptEnabled(false);
      await page.goto(pathToFileURL(kPage).href);
      const shown = await page.evaluate(() => Array.from(document.body.querySelectorAll('*'))
        .filter((e) => e.checkVisibility() && e.children.length === 0)
        .map((e) => e.textContent.replace(/\s+/g, ' ').trim()).filter((t) => t));
      assert.deepEqual(shown,
        ['Quindara ha bisogno di JavaScript: attivalo nel browser e ricarica la pagina.']);
      await page.screenshot({ path: path.join(kShots, 'noscript.png') });
    } finally {
      await page.close();
    }
  });
});
