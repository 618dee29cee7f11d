// SPDX-License-Identifier: GPL-3.0-or-later
// The page in WebKitGTK (the engine of Safari), as Debian's WebKitWebDriver drives its
// MiniBrowser through classic WebDriver: it opens with start-up's frames, Go animates it at the
// timer's pace, and nothing is logged as an error. WebKitGTK needs a display: run with
// QUINDARA_BROWSER=webkit under one (scripts/test uses xvfb-run); other runs skip it.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { kBrowser, kPage, ReadReferenceState, Sleep } from './browser.mjs';

const kSkip =
  kBrowser !== 'webkit' && 'WebKitGTK runs with QUINDARA_BROWSER=webkit, under a display';
const kDriver = process.env.WEBKIT_WEBDRIVER || '/usr/bin/WebKitWebDriver';
const kMiniBrowser = process.env.WEBKIT_MINIBROWSER ||
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// A free port on the loopback.
function FreePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

let driver = null;
let base = '';
let session = null;

// One WebDriver command; its value, or an error that says which command failed and why.
async function Command(method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method, headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body)
  });
  const json = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value)}`);
  return json.value;
}

const Run = (script) => Command('POST', `/session/${session}/execute/sync`, { script, args: [] });

before(async () => {
  if (kSkip) return;
  for (const file of [kDriver, kMiniBrowser]) {
    if (!fs.existsSync(file)) throw new Error(`${file} is missing: install webkit2gtk-driver`);
  }
  if (!fs.existsSync(kPage)) throw new Error(`${kPage} is missing: build it with scripts/web`);
  const port = await FreePort();
  base = `http://127.0.0.1:${port}`;
  // Under Xvfb, without a GPU, WebKitGTK 2.50's web process crashes now and then ("page crash
  // or hang": 5 runs of 20 here) while it composes with DMA-BUF buffers; with its older renderer
  // it has not (none of 30).
  driver = spawn(kDriver, [`--port=${port}`],
    { stdio: 'ignore', env: { ...process.env, WEBKIT_DISABLE_DMABUF_RENDERER: '1' } });
  for (let i = 0; ; ++i) {
    try {
      await fetch(`${base}/status`);
      break;
    } catch (e) {
      if (i === 50) throw new Error(`WebKitWebDriver (${kDriver}) did not start: ${e.message}`);
      await Sleep(100);
    }
  }
  const created = await Command('POST', '/session', { capabilities: { alwaysMatch: {
    'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] } } } });
  session = created.sessionId;
});

after(async () => {
  if (session) await Command('DELETE', `/session/${session}`).catch(() => {});
  driver?.kill();
});

describe('WebKitGTK', { skip: kSkip }, () => {
  it('opens the page, animates it with Go and logs no error', async () => {
    await Command('POST', `/session/${session}/url`, { url: pathToFileURL(kPage).href });
    let opened = false;
    for (let i = 0; i < 100 && !opened; ++i) {
      opened = await Run('return typeof QuindaraPage === "object" && ' +
        'QuindaraPage.lesson.presetApplied === true;');
      if (!opened) await Sleep(100);
    }
    assert.ok(opened, 'start-up did not end');
    // The errors from here on, as the page logs them or leaves them uncaught (classic WebDriver
    // reads no console); before, the loading line would have said what went wrong.
    await Run(`window.errorsSeen = [];
      window.addEventListener('error', (e) => window.errorsSeen.push(String(e.message)));
      const log = console.error;
      console.error = (...args) => {
        window.errorsSeen.push(args.map(String).join(' '));
        log(...args);
      };`);
    const start = await Run('return QuindaraPage.sync().then((s) => s.framesDrawn);');
    assert.equal(start, ReadReferenceState().framesDrawn - 300, 'frames drawn by start-up');
    await Run('document.getElementById("BtGo").click();');
    await Sleep(3000);
    const s = await Run('return QuindaraPage.sync().then((s) => ' +
      '({ frames: s.framesDrawn, running: s.running, errors: window.errorsSeen }));');
    assert.ok(s.running, 'Go did not start a run');
    // Frames keep coming (their pace is the Chromium and Firefox tests' to check).
    assert.ok(s.frames - start >= 30, `${s.frames - start} frames in 3 s`);
    assert.deepEqual(s.errors, [], 'the page logged errors');
    await Run('document.getElementById("BtStop").click();');
  });
});
