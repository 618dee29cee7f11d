// SPDX-License-Identifier: GPL-3.0-or-later
// A browser that cannot start fails the tests with a message that says so, rather than
// skipping them.
import assert from 'node:assert/strict';
import { it } from 'node:test';

import { kFirefox, Launch } from './browser.mjs';

it('says which browser did not start', async () => {
  const [variable, name] = kFirefox ? ['FIREFOX', 'Firefox'] : ['CHROMIUM', 'Chromium'];
  const saved = process.env[variable];
  process.env[variable] = `/nonexistent/${name.toLowerCase()}`;
  try {
    await assert.rejects(Launch(),
      new RegExp(`^Error: ${name} \\(/nonexistent/${name.toLowerCase()}\\) did not start`));
  } finally {
    if (saved === undefined) delete process.env[variable];
    else process.env[variable] = saved;
  }
});
