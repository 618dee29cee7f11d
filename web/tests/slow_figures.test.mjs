// SPDX-License-Identifier: GPL-3.0-or-later
// The slow-machine benchmark's arithmetic: quotas, core lists, percentiles, and a run's figures
// from frame times and per-thread CPU readings.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { CpuByName, CpuList, Figures, Percentile, QuotaUs } from './slow_figures.mjs';

// Frame times (ms) from a list of intervals, starting at 1000.
function Times(intervals) {
  const times = [1000];
  for (const d of intervals) times.push(times.at(-1) + d);
  return times;
}

const Threads = (entries) =>
  new Map(entries.map(([key, name, seconds]) => [key, { name, seconds }]));

describe('the slow-machine benchmark', () => {
  it('gives two cores 1/N of their time, and none the kernel would refuse', () => {
    for (const [periodMs, level, quotaUs] of [[8, 8, 2000], [8, 10, 1600], [8, 12, 1333],
      [8, 16, 1000], [4, 8, 1000], [4, 10, null], [4, 16, null]])
      assert.equal(QuotaUs(periodMs, level), quotaUs, `period ${periodMs} ms, 1/${level}`);
  });

  it('reads the cores of a cpuset list', () => {
    for (const [text, cpus] of [['0-14\n', [...Array(15).keys()]], ['3', [3]],
      ['0-2,8,10-11', [0, 1, 2, 8, 10, 11]], ['', []]])
      assert.deepEqual(CpuList(text), cpus, text);
  });

  it('takes the nearest rank as a percentile', () => {
    const hundred = Array.from({ length: 100 }, (_, i) => i + 1);
    for (const [values, q, expected] of [[hundred, 0.5, 50], [hundred, 0.95, 95],
      [hundred, 0.99, 99], [[4, 7, 9], 0.5, 7], [[4, 7, 9], 0.99, 9], [[5], 0.5, 5]])
      assert.equal(Percentile(values, q), expected, `${q} of ${values.length}`);
  });

  it("adds up the threads of one name across processes, new threads whole, gone ones not", () => {
    const before = Threads([['1/1', 'main', 2], ['2/2', 'main', 5], ['2/3', 'IO', 1],
      ['3/3', 'gone', 9]]);
    const after = Threads([['1/1', 'main', 2.5], ['2/2', 'main', 5.25], ['2/3', 'IO', 1],
      ['2/4', 'worker', 0.75]]);
    assert.deepEqual(CpuByName(before, after),
      new Map([['main', 0.75], ['IO', 0], ['worker', 0.75]]));
  });

  it('measures frames a second, the intervals, the late frames and the CPU a frame', () => {
    // 200 intervals, 2.405 s: 180 of 10 ms, 17 of 25 ms and 3 of 60 ms, not in order.
    const intervals = [60, ...Array(90).fill(10), ...Array(17).fill(25), 60,
      ...Array(90).fill(10), 60];
    const first = { wall: 0, threads: Threads([['1/1', 'a', 1], ['1/2', 'b', 0]]) };
    const last = { wall: 2405, threads: Threads([['1/1', 'a', 1.4], ['1/2', 'b', 0.1]]) };
    const f = Figures(Times(intervals), first, last);
    const close = (actual, expected, what) =>
      assert.ok(Math.abs(actual - expected) < 1e-9, `${what}: ${actual} against ${expected}`);
    close(f.fps, 200 / 2.405, 'frames a second');
    close(f.period, 2.405 / 200 * 300, 'revolution');
    assert.deepEqual([f.p50, f.p95, f.p99], [10, 25, 60]);
    close(f.over20, 10, 'share over 20 ms');
    close(f.cpuPercent, 100 * 0.5 / 2.405, 'CPU of one core');
    close(f.cpuMsPerFrame, 2.5, 'CPU a frame');
    close(f.threads.get('a'), 2, 'thread a, a frame');
    close(f.threads.get('b'), 0.5, 'thread b, a frame');
  });
});
