// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel comparison of two pictures of the window: the share of pixels in a region whose colour
// differs by more than a threshold in some channel.
import fs from 'node:fs';
import { PNG } from 'pngjs';

export function ReadPng(pathOrBuffer) {
  const data = typeof pathOrBuffer === 'string' ? fs.readFileSync(pathOrBuffer) : pathOrBuffer;
  return PNG.sync.read(Buffer.from(data));
}

// The share (0..1) of pixels of rect {x, y, width, height} that differ by more than threshold
// in a channel; with diffPath, also writes a picture of where they are.
export function DifferingShare(a, b, rect, threshold, diffPath) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`pictures of ${a.width}x${a.height} and ${b.width}x${b.height} pixels`);
  const diff = diffPath ? new PNG({ width: a.width, height: a.height }) : null;
  let differing = 0;
  for (let y = rect.y; y < rect.y + rect.height; ++y) {
    for (let x = rect.x; x < rect.x + rect.width; ++x) {
      const i = (y * a.width + x) * 4;
      const d = Math.max(Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]),
        Math.abs(a.data[i + 2] - b.data[i + 2]));
      const off = d > threshold;
      if (off) ++differing;
      if (diff) {
        diff.data[i] = off ? 255 : a.data[i] * 0.3 + 170;
        diff.data[i + 1] = off ? 0 : a.data[i + 1] * 0.3 + 170;
        diff.data[i + 2] = off ? 0 : a.data[i + 2] * 0.3 + 170;
        diff.data[i + 3] = 255;
      }
    }
  }
  if (diff) fs.writeFileSync(diffPath, PNG.sync.write(diff));
  return differing / (rect.width * rect.height);
}
