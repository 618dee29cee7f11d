// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build's figures, each the median of several runs with min and max: simulation
// frames per second and the revolution period over 10 s of Go (and in slow motion, lento=2 and
// lento=4, one run each), the CPU of the whole browser
// against a floor page that changes one text every 10 ms (in alternating runs), the time the
// page's main thread spends on its tasks per frame and the engine's worker on its ticks' work
// (the frames, with their composing), the CPU while stopped (alternating with an
// empty page), the size of the page, and the time from opening it to its first complete picture;
// then frames per second and the revolution period with the browser's main thread slowed down
// (Chromium's CPU throttling, the usual stand-in for a low-end laptop; it cannot slow a worker,
// whose work per frame times the slowdown is what a slow machine would need of it). The same
// runs of Go, plain and slowed, once more with the engine on the page's thread, as where the
// browser cannot hand the canvas to a worker (no transferControlToOffscreen: Safari before 16.4).
//   node bench.mjs [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

import { kFirefox, kPage, Launch, OpenPage, Sleep, State } from './browser.mjs';

// Its tasks' time and its throttling are Chromium's (CDP).
if (kFirefox) throw new Error('the benchmark runs in Chromium: unset QUINDARA_BROWSER');

const kRuns = Number(process.argv[2] || 3);
const kSeconds = 10;
const kTicksPerSecond = 100;  // the kernel's clock ticks in /proc/PID/stat
const kSlowdowns = [4, 6, 8];

// CPU seconds used so far by the process and all its descendants.
function TreeCpuSeconds(rootPid) {
  const parents = new Map();
  const cpu = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;
    }
    // The command name may hold spaces: the fields start after its closing parenthesis.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parents.set(Number(entry), Number(fields[1]));
    cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / kTicksPerSecond);
  }
  let total = 0;
  for (const [pid, seconds] of cpu) {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) {
      if (p === rootPid) {
        total += seconds;
        break;
      }
    }
  }
  return total;
}

async function MeasureCpu(browser, during) {
  const pid = browser.process().pid;
  const before = TreeCpuSeconds(pid);
  const start = Date.now();
  await during();
  const elapsed = (Date.now() - start) / 1000;
  return (TreeCpuSeconds(pid) - before) / elapsed * 100;
}

// The canvas cannot be handed over: the engine runs on the page's thread.
function NoHandOver() { delete HTMLCanvasElement.prototype.transferControlToOffscreen; }

// 10 s of Go: frames per second, the revolution period and the CPU share of one core; with
// slowdown, the main thread runs that many times slower from start-up on; query, the page's
// address preset (lento=2: slow motion); onPage: with the engine on the page's thread.
async function RunOurs(slowdown = 1, query = '', onPage = false) {
  const browser = await Launch();
  try {
    const { page } = await OpenPage(browser,
      { query, prepare: onPage ? (p) => p.evaluateOnNewDocument(NoHandOver) : null });
    if (page.workers().length !== (onPage ? 0 : 1)) throw new Error('the engine is elsewhere');
    const session = await page.createCDPSession();
    if (slowdown > 1) await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await session.send('Performance.enable');
    const taskSeconds = async () => (await session.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
    await Sleep(500);
    const before = await State(page);
    const start = before.framesDrawn;
    await page.evaluate((first) => QuindaraPage.markFrame(first), start + 1);
    await page.click('#BtGo');
    let s0;
    const task0 = await taskSeconds();
    const cpu = await MeasureCpu(browser, async () => {
      await Sleep(kSeconds * 1000);
      s0 = await page.evaluate(async () => {
        const s = await QuindaraPage.sync();
        return { frames: s.framesDrawn, last: s.lastFrameMs, first: s.frameMs,
          work: s.tickWorkMs };
      });
    });
    const task = await taskSeconds() - task0;
    await page.click('#BtStop');
    const firstMs = s0.first[start + 1];
    const frames = s0.frames - (start + 1);
    const perFrameMs = (s0.last - firstMs) / frames;
    return { fps: 1000 / perFrameMs, period: perFrameMs * 300 / 1000, cpu,
      taskMs: task * 1000 / (s0.frames - start),
      workMs: (s0.work - before.tickWorkMs) / (s0.frames - start) };
  } finally {
    await browser.close();
  }
}

// The floor: a page of the window's size that changes one text every 10 ms and does nothing
// else.
async function RunFloor(floorUrl) {
  const browser = await Launch();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1300, height: 620 });
    await page.goto(floorUrl);
    await Sleep(500);
    return { cpu: await MeasureCpu(browser, () => Sleep(kSeconds * 1000)) };
  } finally {
    await browser.close();
  }
}

// 10 s stopped, from 3 s after start-up (the browser itself is busy for a few seconds after it
// opens a page): nothing wakes the page. With empty, an empty page of the same size instead:
// the browser's own CPU while nothing wakes it, which the stopped page's is near.
async function RunIdle(empty = false) {
  const browser = await Launch();
  try {
    if (empty) {
      const page = await browser.newPage();
      await page.setViewport({ width: 1300, height: 620 });
      await page.goto('about:blank');
    } else {
      await OpenPage(browser);
    }
    await Sleep(3000);
    return await MeasureCpu(browser, () => Sleep(10000));
  } finally {
    await browser.close();
  }
}

async function FirstPicture() {
  const browser = await Launch();
  try {
    const { page } = await OpenPage(browser);
    return (await State(page)).firstPictureMs;
  } finally {
    await browser.close();
  }
}

function Stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return { median: sorted[Math.floor(sorted.length / 2)], min: sorted[0], max: sorted.at(-1) };
}

function Row(what, values, unit, digits) {
  const { median, min, max } = Stats(values);
  const f = (v) => v.toFixed(digits).padStart(10);
  console.log(`| ${what.padEnd(46)} | ${f(median)} | ${f(min)} | ${f(max)} | ${unit.padEnd(5)} |`);
}

const floorFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'quindara-floor-')),
  'floor.html');
fs.writeFileSync(floorFile, `<!doctype html><html><head><meta charset="utf-8"><title>floor</title>
<style>body { margin: 0; } #w { width: 1219px; height: 532px; background: #efefef; }</style>
</head><body><div id="w"><span id="t">0</span></div><script>
let n = 0; setInterval(() => { document.getElementById('t').textContent = String(++n); }, 10);
</script></body></html>`);

const ours = [];
const floor = [];
for (let i = 0; i < kRuns; ++i) {
  ours.push(await RunOurs());
  floor.push(await RunFloor(pathToFileURL(floorFile).href));
}
const slowed = new Map(kSlowdowns.map((rate) => [rate, []]));
for (let i = 0; i < kRuns; ++i)
  for (const rate of kSlowdowns) slowed.get(rate).push(await RunOurs(rate));
// Slow motion: the same frames at half and a quarter of the rate, one run each.
const slowMotion = [];
for (const rate of [2, 4]) slowMotion.push([rate, await RunOurs(1, `?lento=${rate}`)]);
const onPage = new Map([1, ...kSlowdowns].map((rate) => [rate, []]));
for (let i = 0; i < kRuns; ++i)
  for (const rate of onPage.keys()) onPage.get(rate).push(await RunOurs(rate, '', true));
const idle = [];
const idleEmpty = [];
for (let i = 0; i < kRuns; ++i) {
  idle.push(await RunIdle());
  idleEmpty.push(await RunIdle(true));
}
const firstPictures = [];
for (let i = 0; i < 5; ++i) firstPictures.push(await FirstPicture());
fs.rmSync(path.dirname(floorFile), { recursive: true });

const html = fs.readFileSync(kPage);
console.log(`| ${'measure'.padEnd(46)} | ${'median'.padStart(10)} | ${'min'.padStart(10)} |` +
  ` ${'max'.padStart(10)} | unit  |`);
console.log(`|${'-'.repeat(48)}|${'-'.repeat(12)}|${'-'.repeat(12)}|${'-'.repeat(12)}|-------|`);
Row('simulation frames per second', ours.map((r) => r.fps), '1/s', 2);
Row('revolution period (300 frames)', ours.map((r) => r.period), 's', 3);
for (const [rate, run] of slowMotion)
  Row(`slow motion 1/${rate}: revolution period (${3 * rate} s)`, [run.period], 's', 3);
Row('CPU of the browser while animating', ours.map((r) => r.cpu), '%', 1);
Row('CPU of the browser, floor page', floor.map((r) => r.cpu), '%', 1);
Row('CPU ratio ours / floor page', ours.map((r, i) => r.cpu / floor[i].cpu), '', 2);
Row('main thread per frame (tasks)', ours.map((r) => r.taskMs), 'ms', 3);
Row("engine's worker per frame (its ticks' work)", ours.map((r) => r.workMs), 'ms', 3);
Row('CPU of the browser, stopped', idle, '%', 1);
Row('CPU of the browser, empty page', idleEmpty, '%', 1);
Row('page size', [html.length / 1000], 'KB', 1);
Row('page size gzipped', [zlib.gzipSync(html, { level: 9 }).length / 1000], 'KB', 1);
Row('opening to the first complete picture', firstPictures, 'ms', 1);
for (const [rate, runs] of slowed) {
  Row(`main thread ${rate} times slower: frames per second`, runs.map((r) => r.fps), '1/s', 2);
  Row(`main thread ${rate} times slower: revolution period`, runs.map((r) => r.period), 's', 3);
}
const plain = onPage.get(1);
Row("engine on the page's thread: frames per second", plain.map((r) => r.fps), '1/s', 2);
Row("engine on the page's thread: revolution period", plain.map((r) => r.period), 's', 3);
Row("engine on the page's thread: browser's CPU", plain.map((r) => r.cpu), '%', 1);
Row("engine on the page's thread: main thread/frame", plain.map((r) => r.taskMs), 'ms', 3);
Row("engine on the page's thread: work per frame", plain.map((r) => r.workMs), 'ms', 3);
for (const rate of kSlowdowns) {
  const runs = onPage.get(rate);
  Row(`engine on the page, ${rate} times slower: frames/s`, runs.map((r) => r.fps), '1/s', 2);
  Row(`engine on the page, ${rate} times slower: period`, runs.map((r) => r.period), 's', 3);
}
