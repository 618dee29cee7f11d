// SPDX-License-Identifier: GPL-3.0-or-later
// The torque gauge on the page, shown with the instruments, at 5 litres and 200°: its marker
// never leaves its box; beyond the scale it is an arrowhead at that end and the gauge's
// description says so, within it a bar and the description its own.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { kPage, Launch, Settled, Sleep, WithOpenPage } from './browser.mjs';

let browser;
before(async () => { browser = await Launch(); });
after(async () => { await browser.close(); });

// The marker's place against its box's client area, its look and the gauge's description.
function Sample(page) {
  return page.evaluate(() => {
    const marker = document.getElementById('Sp1');
    const text = document.getElementById('PcC-description');
    const client = marker.parentElement.getBoundingClientRect();
    const box = marker.getBoundingClientRect();
    return {
      seen: Math.min(box.bottom, client.bottom) - Math.max(box.top, client.top),
      above: client.top - box.top, below: box.bottom - client.bottom,
      height: box.height, arrow: marker.style.clipPath !== '', description: text.textContent,
      // The gauge's own description, kept once it has gone on.
      own: text.dataset.own === undefined ? text.textContent : text.dataset.own
    };
  });
}

describe('the torque gauge', () => {
  it('keeps its marker in its box, and marks and tells it beyond the scale', async () => {
    const { Texts } = await import(pathToFileURL(path.join(path.dirname(kPage),
      'src/catalogue.js')).href);
    const query = '?temperatura=200&membrana=5&strumenti=1&avvia=1';
    await WithOpenPage(browser, async (page) => {
      // One revolution and more, sampled as it runs.
      const samples = [];
      for (let i = 0; i < 80; ++i) {
        samples.push(await Sample(page));
        await Sleep(40);
      }
      for (const s of samples) {
        assert.ok(s.seen >= 2, `the marker is seen: ${JSON.stringify(s)}`);
        assert.ok(s.above <= 0, JSON.stringify(s));
        // Beyond the bottom it reaches past the client area, under the box's border.
        assert.ok(s.below <= (s.arrow ? 2 : 0), JSON.stringify(s));
        if (!s.arrow) assert.ok(s.height <= 3, JSON.stringify(s));
      }
      assert.ok(samples.some((s) => s.arrow), 'beyond the scale at times');
      assert.ok(samples.some((s) => !s.arrow), 'within the scale at times');
      // Stopped, the description says where it stands.
      const checked = new Set();
      for (let i = 0; i < 30 && checked.size < 2; ++i) {
        await page.click('#BtStop');
        await Settled(page);
        await Sleep(400);
        const s = await Sample(page);
        assert.ok(s.own.length > 0);
        assert.equal(s.description,
          s.arrow ? s.own + '. ' + Texts['coppia.oltre.basso'] : s.own, JSON.stringify(s));
        checked.add(s.arrow);
        await page.click('#BtGo');
        await Sleep(230 + 170 * (i % 3));
      }
      assert.equal(checked.size, 2, 'both beyond and within were seen stopped');
    }, { query: query });
  });
});
