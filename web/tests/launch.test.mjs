// SPDX-License-Identifier: GPL-3.0-or-later
// A browser that cannot start fails the tests with a message that says so, rather than
// skipping them.
import assert from 'node:assert/strict';
import { it } from 'node:test';

import { Launch } from './browser.mjs';

it('says which browser did not start', async () => {
  const saved = process.env.CHROMIUM;
  process.env.CHROMIUM = '/nonexistent/chromium';
  try {
    await assert.rejects(Launch(), /Chromium \(\/nonexistent\/chromium\) did not start/);
  } finally {
    if (saved === undefined) delete process.env.CHROMIUM;
    else process.env.CHROMIUM = saved;
  }
});
