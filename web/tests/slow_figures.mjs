// SPDX-License-Identifier: GPL-3.0-or-later
// The slow-machine benchmark's arithmetic: a control group's quota, a cpuset's list of cores,
// and a run's figures from its frames' times and the CPU of its threads.

export const kFramesPerRevolution = 300;
export const kMinQuotaUs = 1000;  // the kernel refuses a smaller quota

// The quota that gives a group of two cores 1/level of their time in periods of periodMs, in µs;
// null where the kernel would refuse it.
export function QuotaUs(periodMs, level) {
  const quotaUs = Math.round(2 * periodMs * 1000 / level);
  return quotaUs >= kMinQuotaUs ? quotaUs : null;
}

// "0-3,8,10-11" as a list of numbers.
export function CpuList(text) {
  const cpus = [];
  for (const part of text.trim().split(',').filter(Boolean)) {
    const [a, b] = part.split('-').map(Number);
    for (let c = a; c <= (b ?? a); ++c) cpus.push(c);
  }
  return cpus;
}

// The smallest value that at least share q of the sorted values are at or below.
export function Percentile(sorted, q) {
  return sorted[Math.max(0, Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1))];
}

// CPU seconds by thread name between two readings of threads by "pid/tid" ({ name, seconds });
// a thread new since the first reading counts whole, one gone since counts nothing.
export function CpuByName(before, after) {
  const byName = new Map();
  for (const [key, { name, seconds }] of after) {
    const used = seconds - (before.get(key)?.seconds ?? 0);
    byName.set(name, (byName.get(name) ?? 0) + used);
  }
  return byName;
}

// A run's figures from its frames' times (ms, in order) and the CPU readings ({ threads, wall }
// with wall in ms) taken around them: frames a second, the intervals' p50, p95 and p99, the
// share of intervals over 20 ms, the revolution's period, the CPU as a share of one core and
// per frame, in all and by thread name.
export function Figures(times, first, last) {
  const intervals = [];
  for (let i = 1; i < times.length; ++i) intervals.push(times[i] - times[i - 1]);
  const sorted = [...intervals].sort((a, b) => a - b);
  const meanMs = (times.at(-1) - times[0]) / intervals.length;
  const wallSeconds = (last.wall - first.wall) / 1000;
  const cpu = CpuByName(first.threads, last.threads);
  const framesMeasured = wallSeconds * 1000 / meanMs;
  let total = 0;
  for (const s of cpu.values()) total += s;
  return { fps: 1000 / meanMs, p50: Percentile(sorted, 0.5), p95: Percentile(sorted, 0.95),
    p99: Percentile(sorted, 0.99),
    over20: 100 * intervals.filter((d) => d > 20).length / intervals.length,
    period: meanMs * kFramesPerRevolution / 1000, cpuPercent: 100 * total / wallSeconds,
    cpuMsPerFrame: total * 1000 / framesMeasured,
    threads: new Map([...cpu].map(([name, s]) => [name, s * 1000 / framesMeasured])) };
}
