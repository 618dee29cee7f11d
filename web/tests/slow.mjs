// SPDX-License-Identifier: GPL-3.0-or-later
// The slow-machine benchmark: each subject (Quindara's page, the floor page, a plain canvas
// page, Quindara's desktop program with its X server) runs alone in a fresh control group of
// two cores given 1/N of their time, the whole browser or the program and its X server inside
// it. A run starts its subject unslowed, holds the group to its share once the first picture is
// there, warms up for a second of Go and then measures: the frames' intervals (the page and the
// desktop program report the time of each frame), and the CPU of every thread of the group's
// processes, grouped by thread name. Subjects run alternately, RUNS times each; the table
// gives the medians with the fastest and slowest run's frames per second.
//   node slow.mjs [--runs 3] [--levels 8,10,12,16] [--periods 8,4] [--seconds 5]
//                 [--warm-up 1] [--subjects page,floor,canvas,desktop] [--cpus A,B]
//                 [--page FILE] [--compare FILE] [--bench quindara_bench]
// QUINDARA_PAGE names another build of the page (as --page does); --compare FILE adds a build of
// the page, measured in the same session right after the first ("the other page"), so that a
// change to the page can be measured before and after alternately. QUINDARA_SLOW_PREFIX names
// the control groups (scripts/bench removes those left behind). --warm-up SECONDS of Go before a
// page's measured spell (the desktop program warms up by itself): the page's script engine still
// compiles its hot code in the first seconds, which a longer warm-up leaves out.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { CpuList, Figures, kMinQuotaUs, QuotaUs } from './slow_figures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kTicksPerSecond = 100;  // the kernel's clock ticks in /proc/PID/task/TID/stat

function Options(argv) {
  const o = { runs: 3, levels: [8, 10, 12, 16], periods: [8, 4], seconds: 5, warmUp: 1,
    subjects: ['page', 'floor', 'canvas', 'desktop'], cpus: null, page: null, compare: null,
    bench: path.resolve(here, '../../build-release/bench/quindara_bench') };
  const list = (v) => v.split(',').map(Number);
  for (let i = 0; i < argv.length; i += 2) {
    const [key, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${key} needs a value`);
    if (key === '--runs') o.runs = Number(value);
    else if (key === '--levels') o.levels = list(value);
    else if (key === '--periods') o.periods = list(value);
    else if (key === '--seconds') o.seconds = Number(value);
    else if (key === '--warm-up') o.warmUp = Number(value);
    else if (key === '--subjects') o.subjects = value.split(',');
    else if (key === '--cpus') o.cpus = value;
    else if (key === '--page') o.page = path.resolve(value);
    else if (key === '--bench') o.bench = path.resolve(value);
    else if (key === '--compare') o.compare = path.resolve(value);
    else throw new Error(`unknown option ${key}`);
  }
  if (o.compare && !o.subjects.includes('other')) {
    const at = o.subjects.indexOf('page');
    o.subjects.splice(at < 0 ? 0 : at + 1, 0, 'other');
  }
  for (const s of o.subjects) {
    if (!['page', 'other', 'floor', 'canvas', 'desktop'].includes(s))
      throw new Error(`unknown subject ${s}`);
  }
  return o;
}

const options = Options(process.argv.slice(2));
if (options.page) process.env.QUINDARA_PAGE = options.page;
const { kPage, ChromiumPath, Launch, Sleep, State } = await import('./browser.mjs');
if (options.subjects.includes('other') && !options.compare)
  throw new Error('the subject other needs --compare FILE');
for (const file of [kPage, options.compare]) {
  if (file && !fs.existsSync(file)) throw new Error(`${file} is missing`);
}

// ---- Control groups: cgroup v2 (cpu.max, cpuset.cpus) or v1 (the cpu and cpuset hierarchies).

const kCgroupRoot = '/sys/fs/cgroup';

function ReadText(file) {
  return fs.readFileSync(file, 'utf8').trim();
}

function Fail(message) {
  console.error(`slow-machine benchmark: ${message}`);
  process.exit(1);
}

// The hierarchies to make each group in, and how to hold a group to a share.
function CgroupLayout() {
  if (fs.existsSync(path.join(kCgroupRoot, 'cgroup.controllers'))) {
    const controllers = ReadText(path.join(kCgroupRoot, 'cgroup.controllers')).split(/\s+/);
    for (const c of ['cpu', 'cpuset']) {
      if (!controllers.includes(c)) Fail(`cgroup v2 without the ${c} controller`);
    }
    return { version: 2, cpu: kCgroupRoot, cpuset: kCgroupRoot,
      allCpus: ReadText(path.join(kCgroupRoot, 'cpuset.cpus.effective')) };
  }
  const find = (name) => {
    for (const dir of [name, 'cpu,cpuacct', 'cpuacct,cpu']) {
      const full = path.join(kCgroupRoot, dir);
      if (fs.existsSync(path.join(full, name === 'cpu' ? 'cpu.cfs_quota_us' : 'cpuset.cpus')))
        return full;
    }
    return null;
  };
  const cpu = find('cpu');
  const cpuset = find('cpuset');
  if (!cpu || !cpuset)
    Fail(`no cgroup v2 and no cgroup v1 cpu and cpuset hierarchies under ${kCgroupRoot}`);
  return { version: 1, cpu, cpuset, allCpus: ReadText(path.join(cpuset, 'cpuset.cpus')) };
}

const layout = CgroupLayout();
const cpus = options.cpus || CpuList(layout.allCpus).slice(-2).join(',');
const prefix = process.env.QUINDARA_SLOW_PREFIX || `quindara-slow-${process.pid}`;
const live = new Set();
let groupCount = 0;

if (layout.version === 2) {
  try {
    fs.writeFileSync(path.join(kCgroupRoot, 'cgroup.subtree_control'), '+cpu +cpuset');
  } catch (e) {
    Fail(`cannot enable the cpu and cpuset controllers for new groups (${e.message})`);
  }
}

// A fresh group on the two cores, not yet slowed.
function MakeGroup() {
  const name = `${prefix}-${++groupCount}`;
  const dirs = [...new Set([layout.cpu, layout.cpuset])].map((d) => path.join(d, name));
  const group = { dirs, cpuDir: path.join(layout.cpu, name),
    cpusetDir: path.join(layout.cpuset, name) };
  try {
    for (const dir of dirs) fs.mkdirSync(dir);
    live.add(group);
    fs.writeFileSync(path.join(group.cpusetDir, 'cpuset.cpus'), cpus);
    if (layout.version === 1) {
      fs.writeFileSync(path.join(group.cpusetDir, 'cpuset.mems'),
        ReadText(path.join(layout.cpuset, 'cpuset.mems')));
    }
  } catch (e) {
    RemoveGroup(group);
    Fail(`cannot make a control group (${e.message}); making one takes root` +
      (process.getuid?.() === 0 ? '' : ', and this is not root'));
  }
  return group;
}

// Holds the group to 1/level of its two cores' time in periods of periodMs.
function HoldGroup(group, level, periodMs) {
  const periodUs = periodMs * 1000;
  const quotaUs = QuotaUs(periodMs, level);
  if (layout.version === 2) {
    fs.writeFileSync(path.join(group.cpuDir, 'cpu.max'), `${quotaUs} ${periodUs}`);
  } else {
    fs.writeFileSync(path.join(group.cpuDir, 'cpu.cfs_period_us'), String(periodUs));
    fs.writeFileSync(path.join(group.cpuDir, 'cpu.cfs_quota_us'), String(quotaUs));
  }
}

function GroupPids(group) {
  try {
    return ReadText(path.join(group.cpuDir, 'cgroup.procs')).split('\n').filter(Boolean)
      .map(Number);
  } catch {
    return [];
  }
}

// The files a process writes its id into to join the group.
function JoinFiles(group) {
  return group.dirs.map((d) => path.join(d, 'cgroup.procs')).join(' ');
}

// Ends what is left in the group (only processes this benchmark started are in it) and removes
// it.
function RemoveGroup(group) {
  for (let attempt = 0; attempt < 200; ++attempt) {
    const pids = GroupPids(group);
    if (pids.length === 0) break;
    for (const pid of pids) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {
        // gone already
      }
    }
    Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 10);
  }
  for (const dir of group.dirs) {
    try {
      fs.rmdirSync(dir);
    } catch {
      // not made, or scripts/bench's trap removes it
    }
  }
  live.delete(group);
}

function RemoveAll() {
  for (const group of [...live]) RemoveGroup(group);
}

process.on('exit', RemoveAll);
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    RemoveAll();
    process.exit(130);
  });
}

// ---- CPU by thread.

// The kind of a browser's process ("renderer", "gpu-process", "browser"), or '' for another
// program.
function ProcessType(pid) {
  let command;
  try {
    // A browser's child rewrites its command line as one string with blanks.
    command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ');
  } catch {
    return '';
  }
  if (!/chrom/.test(path.basename(command.split(' ')[0]))) return '';
  return command.match(/ --type=(\S+)/)?.[1] ?? 'browser';
}

// CPU seconds of each thread of the group's processes, by "pid/tid", with the thread's name
// (after its kind of process, for a browser's: their main threads all have the same name).
function ThreadCpu(group) {
  const threads = new Map();
  for (const pid of GroupPids(group)) {
    let tids;
    try {
      tids = fs.readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    const type = ProcessType(pid);
    for (const tid of tids) {
      let stat;
      try {
        stat = fs.readFileSync(`/proc/${pid}/task/${tid}/stat`, 'utf8');
      } catch {
        continue;
      }
      // The name may hold spaces and parentheses: it runs to the last closing parenthesis.
      const thread = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
      const name = type ? `${type} ${thread}` : thread;
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      threads.set(`${pid}/${tid}`,
        { name, seconds: (Number(fields[11]) + Number(fields[12])) / kTicksPerSecond });
    }
  }
  return threads;
}

// A CPU reading and the wall clock, taken together.
function Reading(group) {
  return { threads: ThreadCpu(group), wall: performance.now(), periods: Periods(group) };
}

// The group's periods so far and those in which it used up its quota (cpu.stat, both versions).
function Periods(group) {
  const stat = new Map(ReadText(path.join(group.cpuDir, 'cpu.stat')).split('\n')
    .map((line) => line.split(' ')).map(([name, value]) => [name, Number(value)]));
  return { all: stat.get('nr_periods') ?? 0, throttled: stat.get('nr_throttled') ?? 0 };
}

// The run's figures, with the share of its periods in which the group was held back.
function RunFigures(times, first, last) {
  const periods = last.periods.all - first.periods.all;
  return { ...Figures(times, first, last),
    throttled: 100 * (last.periods.throttled - first.periods.throttled) / periods };
}

// ---- The subjects.

const chromium = ChromiumPath();
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'quindara-slow-'));
process.on('exit', () => fs.rmSync(tmp, { recursive: true, force: true }));
// Chromium started through this joins the group named in QUINDARA_SLOW_JOIN before it runs: every
// process of the browser is the browser's child and stays in it.
const joiningChromium = path.join(tmp, 'chromium');
fs.writeFileSync(joiningChromium, '#!/bin/sh\nfor f in $QUINDARA_SLOW_JOIN; do echo $$ > "$f" ||' +
  ` exit 1; done\nexec "${chromium}" "$@"\n`, { mode: 0o755 });

const kPlainPages = { floor: path.join(here, 'slow_floor.html'),
  canvas: path.join(here, 'slow_canvas.html') };

// Times of the page's frames between two moments of the page's clock.
function Within(times, from, to) {
  return times.filter((t) => t !== null && t >= from && t <= to).sort((a, b) => a - b);
}

async function InBrowser(group, body) {
  process.env.QUINDARA_SLOW_JOIN = JoinFiles(group);
  process.env.CHROMIUM = joiningChromium;
  const browser = await Launch();
  try {
    return await body(browser);
  } finally {
    await browser.close().catch(() => {});
  }
}

// Opens a build of Quindara's page from disk and waits for start-up's picture.
async function OpenQuindara(browser, file) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1300, height: 620 });
  await page.goto(pathToFileURL(file).href);
  await page.waitForFunction(() => QuindaraPage.lesson.presetApplied, { timeout: 60000 });
  return page;
}

async function RunPage(group, hold, file) {
  return InBrowser(group, async (browser) => {
    const page = await OpenQuindara(browser, file);
    await Sleep(500);
    hold();
    const start = (await State(page)).framesDrawn;
    const marks = Math.ceil((options.warmUp + options.seconds) * 100 * 1.5) + 100;
    await page.evaluate((first, count) => {
      for (let f = first; f < first + count; ++f) QuindaraPage.markFrame(f);
    }, start + 1, marks);
    await page.click('#BtGo');
    await Sleep(options.warmUp * 1000);
    const composedBefore = (await State(page)).framesComposed;
    const { from, to, first, last } = await Measured(page, group);
    const { frameMs, framesComposed } = await State(page);
    await page.click('#BtStop');
    // The frames drawn are the engine's; on a starved machine it composes fewer of them.
    const shown = (framesComposed - composedBefore) / ((to - from) / 1000);
    return { ...RunFigures(Within(Object.values(frameMs), from, to), first, last), shown };
  });
}

// The measured spell: the page's clock at its ends and the group's readings.
async function Measured(page, group) {
  const from = await page.evaluate(() => performance.now());
  const first = Reading(group);
  await Sleep(options.seconds * 1000);
  const last = Reading(group);
  const to = await page.evaluate(() => performance.now());
  return { from, to, first, last };
}

async function RunPlainPage(group, hold, file) {
  return InBrowser(group, async (browser) => {
    const page = await browser.newPage();
    await page.setViewport({ width: 1300, height: 620 });
    await page.goto(pathToFileURL(file).href);
    await Sleep(500);
    hold();
    await Sleep(options.warmUp * 1000);
    const { from, to, first, last } = await Measured(page, group);
    const times = await page.evaluate(() => frameTimes);
    return RunFigures(Within(times, from, to), first, last);
  });
}

// Starts command in the group; resolves to the child once it has started.
function SpawnInGroup(group, command, args, spawnOptions) {
  return spawn('/bin/sh', ['-c', 'for f in $QUINDARA_SLOW_JOIN; do echo $$ > "$f" || exit 1; ' +
    'done; exec "$@"', 'sh', command, ...args],
  { ...spawnOptions, env: { ...process.env, ...spawnOptions.env,
    QUINDARA_SLOW_JOIN: JoinFiles(group) } });
}

// Lines of a child's output as they come.
function LineReader(stream) {
  let buffer = '';
  const lines = [];
  let waiting = null;
  stream.setEncoding('utf8');
  stream.on('data', (chunk) => {
    buffer += chunk;
    let end;
    while ((end = buffer.indexOf('\n')) >= 0) {
      lines.push(buffer.slice(0, end));
      buffer = buffer.slice(end + 1);
    }
    if (waiting) waiting();
  });
  stream.on('end', () => {
    if (buffer) lines.push(buffer);
    buffer = '';
    lines.push(null);
    if (waiting) waiting();
  });
  return async function Next() {
    while (lines.length === 0) await new Promise((resolve) => { waiting = resolve; });
    waiting = null;
    return lines.shift();
  };
}

async function Expect(next, what) {
  for (;;) {
    const line = await next();
    if (line === null) throw new Error(`the desktop program ended before "${what}"`);
    if (line.startsWith(what)) return line;
  }
}

async function RunDesktop(group, hold) {
  if (!fs.existsSync(options.bench)) throw new Error(`${options.bench} is missing`);
  const xvfb = SpawnInGroup(group, 'Xvfb', ['-displayfd', '3', '-screen', '0', '1400x700x24',
    '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  try {
    const display = (await Expect(LineReader(xvfb.stdio[3]), '')).trim();
    if (!display) throw new Error('Xvfb did not start');
    const runtime = fs.mkdtempSync(path.join(tmp, 'runtime-'));
    const bench = SpawnInGroup(group, options.bench, ['live-frames', String(options.seconds)],
      { stdio: ['pipe', 'pipe', 'inherit'], env: { DISPLAY: `:${display}`,
        QT_QPA_PLATFORM: 'xcb', XDG_RUNTIME_DIR: runtime } });
    const next = LineReader(bench.stdout);
    const exited = new Promise((resolve) => bench.on('exit', resolve));
    await Expect(next, 'ready');
    await Sleep(500);
    hold();
    bench.stdin.write('go\n');
    await Expect(next, 'start');
    const first = Reading(group);
    await Expect(next, 'end');
    const last = Reading(group);
    const line = await Expect(next, 'frame_ms=');
    if (await exited !== 0) throw new Error('the desktop program failed');
    return RunFigures(line.slice('frame_ms='.length).split(',').map(Number), first, last);
  } finally {
    xvfb.kill();
  }
}

async function Run(subject, level, periodMs) {
  const group = MakeGroup();
  const hold = () => HoldGroup(group, level, periodMs);
  try {
    if (subject === 'page') return await RunPage(group, hold, kPage);
    if (subject === 'other') return await RunPage(group, hold, options.compare);
    if (subject === 'desktop') return await RunDesktop(group, hold);
    return await RunPlainPage(group, hold, kPlainPages[subject]);
  } finally {
    RemoveGroup(group);
  }
}

// ---- The table.

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const kNames = { page: "Quindara's page", other: 'the other page', floor: 'floor page',
  canvas: 'plain canvas page', desktop: "Quindara's desktop" };

const conditions = [];
for (const level of options.levels) {
  for (const periodMs of options.periods) {
    const valid = QuotaUs(periodMs, level) !== null;
    conditions.push({ level, periodMs, valid });
  }
}
const results = new Map();
const key = (c, subject) => `${c.level}/${c.periodMs}/${subject}`;
const total = conditions.filter((c) => c.valid).length * options.subjects.length * options.runs;
let done = 0;
for (let run = 0; run < options.runs; ++run) {
  for (const c of conditions.filter((x) => x.valid)) {
    for (const subject of options.subjects) {
      console.error(`run ${++done} of ${total}: ${kNames[subject]}, 1/${c.level} of 2 cores ` +
        `(${cpus}), period ${c.periodMs} ms`);
      const figures = await Run(subject, c.level, c.periodMs);
      if (!results.has(key(c, subject))) results.set(key(c, subject), []);
      results.get(key(c, subject)).push(figures);
    }
  }
}

const f = (v, digits) => (v === undefined || Number.isNaN(v) ? '–' : v.toFixed(digits));
console.log(`Held to 1/N of 2 cores (${cpus}), cgroup v${layout.version}; ${options.runs} runs ` +
  `of ${options.seconds} s each after ${options.warmUp} s of Go, medians; page ${kPage}` +
  (options.compare ? `, the other page ${options.compare}` : ''));
console.log('');
console.log('| held to | period | subject | frames a second (min–max) | shown a second | p50 | p95 | ' +
  'p99 | frames over 20 ms | revolution | CPU of the group, of one core | periods held back | ' +
  'CPU a frame |');
console.log('|---|---|---|---|---|---|---|---|---|---|---|---|---|');
for (const c of conditions.filter((x) => x.valid)) {
  for (const subject of options.subjects) {
    const runs = results.get(key(c, subject));
    const m = (name) => Median(runs.map((r) => r[name]));
    const fps = runs.map((r) => r.fps);
    // The plain pages and the desktop show every frame they draw.
    const shown = runs[0].shown === undefined ? (subject === 'floor' ? '–' : f(m('fps'), 1))
      : f(m('shown'), 1);
    console.log(`| 1/${c.level} | ${c.periodMs} ms | ${kNames[subject]} | ${f(m('fps'), 1)} ` +
      `(${f(Math.min(...fps), 1)}–${f(Math.max(...fps), 1)}) | ${shown} | ${f(m('p50'), 1)} ms | ` +
      `${f(m('p95'), 1)} ms | ${f(m('p99'), 1)} ms | ${f(m('over20'), 1)} % | ` +
      `${subject === 'floor' ? '–' : `${f(m('period'), 2)} s`} | ${f(m('cpuPercent'), 1)} % | ` +
      `${f(m('throttled'), 1)} % | ${f(m('cpuMsPerFrame'), 3)} ms |`);
  }
}
for (const c of conditions.filter((x) => !x.valid)) {
  console.log(`Not measured: 1/${c.level} at a period of ${c.periodMs} ms, whose quota of ` +
    `${Math.round(2 * c.periodMs * 1000 / c.level)} µs is below the kernel's smallest, ` +
    `${kMinQuotaUs} µs.`);
}
console.log('');
console.log('CPU a frame by thread name (ms, medians of the runs; the five largest):');
console.log('');
console.log('| held to | period | subject | threads |');
console.log('|---|---|---|---|');
for (const c of conditions.filter((x) => x.valid)) {
  for (const subject of options.subjects) {
    const runs = results.get(key(c, subject));
    const names = new Set(runs.flatMap((r) => [...r.threads.keys()]));
    const perName = [...names].map((name) => [name,
      Median(runs.map((r) => r.threads.get(name) ?? 0))]).sort((a, b) => b[1] - a[1]);
    console.log(`| 1/${c.level} | ${c.periodMs} ms | ${kNames[subject]} | ` +
      `${perName.slice(0, 5).map(([n, v]) => `${n} ${f(v, 3)}`).join(', ')} |`);
  }
}
