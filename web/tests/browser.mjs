// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the browser tests and the benchmark: the system's Chromium, or its Firefox with
// QUINDARA_BROWSER=firefox, driven by puppeteer-core (Chromium through CDP, Firefox through
// WebDriver BiDi), opening the built page from disk.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const kRoot = path.resolve(here, '../..');
export const kPage = process.env.QUINDARA_PAGE || path.join(kRoot, 'build-web/quindara.html');
export const kReference =
  process.env.QUINDARA_REFERENCE || path.join(kRoot, 'build-web/reference');

// The browser the tests run in: 'chromium' (the default) or 'firefox'; 'webkit' is WebKitGTK,
// for webkit.test.mjs alone, which drives it by classic WebDriver (puppeteer cannot).
export const kBrowser = process.env.QUINDARA_BROWSER || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(kBrowser)) {
  throw new Error(`QUINDARA_BROWSER is ${kBrowser}: it is chromium, firefox or webkit`);
}
export const kFirefox = kBrowser === 'firefox';

// The reason to skip, under Firefox, a check made through Chromium's own protocol (CDP), which
// WebDriver BiDi has no counterpart of: false in Chromium.
export function CdpOnly(what) {
  return kFirefox && `${what} is Chromium's (CDP), which Firefox's WebDriver BiDi has not`;
}

// The first of names on PATH.
function OnPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return null;
}

// Chromium as the setting names it, or the first on PATH.
export function ChromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  const found = OnPath(['chromium', 'chromium-browser']);
  if (found) return found;
  throw new Error('Chromium is not installed (no chromium on PATH, and CHROMIUM is not set)');
}

// Firefox as the setting names it, or the first on PATH (Debian's is firefox-esr).
export function FirefoxPath() {
  if (process.env.FIREFOX) return process.env.FIREFOX;
  const found = OnPath(['firefox-esr', 'firefox']);
  if (found) return found;
  throw new Error('Firefox is not installed (no firefox-esr on PATH, and FIREFOX is not set)');
}

// This machine's network is closed: the browser makes no connection of its own. As root it
// cannot start with its sandbox.
function Flags() {
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}

// options.throttled: keep the browser's throttling of hidden pages, which puppeteer switches off
// in Chromium (Firefox keeps it); options.args: more command-line flags; options.preferences: the
// settings of a fresh profile (as Chromium keeps them in Default/Preferences), removed when the
// browser closes; options.firefoxPreferences: the same for Firefox (its about:config names);
// options.scrollbars: show scroll bars, which puppeteer hides in Chromium, as a browser on a
// screen does (Firefox shows them).
export async function Launch(options = {}) {
  if (kBrowser === 'webkit') throw new Error('puppeteer cannot drive WebKitGTK (webkit.test.mjs)');
  return kFirefox ? LaunchFirefox(options) : LaunchChromium(options);
}

async function LaunchChromium(options) {
  const executablePath = ChromiumPath();
  let userDataDir;
  if (options.preferences) {
    userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'quindara-profile-'));
    fs.mkdirSync(path.join(userDataDir, 'Default'));
    fs.writeFileSync(path.join(userDataDir, 'Default/Preferences'),
      JSON.stringify(options.preferences));
  }
  const kept = [];
  if (options.throttled) {
    kept.push('--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows');
  }
  if (options.scrollbars) kept.push('--hide-scrollbars');
  try {
    const browser = await puppeteer.launch({
      executablePath,
      headless: true,
      userDataDir,
      args: [...Flags(), ...(options.args || [])],
      ignoreDefaultArgs: kept,
      protocolTimeout: 60000
    });
    if (userDataDir) {
      browser.process().once('exit',
        () => fs.rmSync(userDataDir, { recursive: true, force: true, maxRetries: 5 }));
    }
    return browser;
  } catch (e) {
    if (userDataDir) fs.rmSync(userDataDir, { recursive: true, force: true });
    throw new Error(`Chromium (${executablePath}) did not start: ${e.message}`);
  }
}

// Puppeteer makes Firefox's profile (with its preferences) in a fresh directory and removes it
// when the browser closes; its preferences turn off Firefox's updates, safe browsing and data
// reporting, which would reach for the network. Headless, its screen
// is 1366 x 768 unless told: a projector's, which full screen fills, as Chromium's takes the
// page's viewport.
async function LaunchFirefox(options) {
  const executablePath = FirefoxPath();
  try {
    return await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath,
      headless: true,
      args: options.args || [],
      extraPrefsFirefox: options.firefoxPreferences || {},
      env: { ...process.env, MOZ_HEADLESS_WIDTH: '1920', MOZ_HEADLESS_HEIGHT: '1080' },
      protocolTimeout: 60000
    });
  } catch (e) {
    throw new Error(`Firefox (${executablePath}) did not start: ${e.message}`);
  }
}

// Firefox's protocol hands an Error logged to the console over as a bare handle
// ("JSHandle@error"), gone by the time it could be read: the page's console gets its text, as
// Chromium's protocol gives it.
function ErrorsAsText() {
  for (const level of ['error', 'warn']) {
    const log = console[level];
    console[level] = (...args) => log(...args.map((a) => (a instanceof Error ? String(a) : a)));
  }
}

// Opens the page from disk, with the address's query if one is given ("?avvia=1"), and waits
// for start-up's picture and the query's settings. Errors the page logs are kept in the
// returned errors. mobile: a phone's or tablet's browser, with touch. prepare(page): run before
// the page is opened (to change what its scripts find).
export async function OpenPage(browser,
  { width = 1300, height = 620, scale = 1, mobile = false, query = '', prepare = null } = {}) {
  if (!fs.existsSync(kPage)) throw new Error(`${kPage} is missing: build it with scripts/web`);
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: mobile,
    hasTouch: mobile });
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warn') errors.push(`console: ${m.text()}`);
  });
  if (kFirefox) await page.evaluateOnNewDocument(ErrorsAsText);
  page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
  if (prepare) await prepare(page);
  await page.goto(pathToFileURL(kPage).href + query);
  await page.waitForFunction(() => QuindaraPage.lesson.presetApplied, { timeout: 10000 });
  return { page, errors };
}

// Runs body on a freshly opened page and checks that the page logged no error meanwhile.
export async function WithOpenPage(browser, body, options) {
  const { page, errors } = await OpenPage(browser, options);
  try {
    await body(page);
    assert.deepEqual(errors, [], 'the page logged errors');
  } finally {
    await page.close();
  }
}

// The page's state, brought up to date by the engine (which sends it while running only a few
// times a second).
export function State(page) {
  return page.evaluate(async () => JSON.parse(JSON.stringify(await QuindaraPage.sync())));
}

// Resolves once the engine has handled the page's input so far and the page shows what it did.
export function Settled(page) {
  return page.evaluate(() => QuindaraPage.sync().then(() => true));
}

// Waits until the page's state satisfies condition(state, arg), once the input given before is
// handled. The condition runs in the page: it sees nothing of the test but its argument.
export async function WaitFor(page, condition, { timeout = 10000, arg = null } = {}) {
  await Settled(page);
  return page.waitForFunction(`(${condition})(QuindaraPage.state, ${JSON.stringify(arg)})`,
    { timeout, polling: 'raf' });
}

export const Sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function ReadReferenceState() {
  return JSON.parse(fs.readFileSync(path.join(kReference, 'state.json'), 'utf8'));
}

// The window's picture: the element #Frm, without the title bar above it.
export async function WindowPicture(page) {
  const frm = await page.$('#Frm');
  return frm.screenshot();
}

// Downloads into a folder of their own, through the browser's protocol; next() waits for the
// next finished one and gives its name and bytes.
export async function CaptureDownloadsOf(browser) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quindara-downloads-'));
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: dir, eventsEnabled: true });
  const names = new Map();
  const finished = [];
  let waiting = null;
  cdp.on('Browser.downloadWillBegin', (e) => names.set(e.guid, e.suggestedFilename));
  cdp.on('Browser.downloadProgress', (e) => {
    if (e.state !== 'completed') return;
    const name = names.get(e.guid);
    finished.push({ name, bytes: fs.readFileSync(path.join(dir, name)) });
    if (waiting) waiting();
  });
  return {
    async next() {
      const deadline = Date.now() + 10000;
      while (finished.length === 0) {
        assert.ok(Date.now() < deadline, 'no download');
        await new Promise((resolve) => { waiting = resolve; setTimeout(resolve, 200); });
      }
      return finished.shift();
    },
    async close() {
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'default' });
      await cdp.detach();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  };
}
