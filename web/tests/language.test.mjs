// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language in headless Chromium: lingua= in the address, with the presets' message
// for a value not allowed; the title bar's "Lingua" and the choice kept in the browser's
// storage; the instruments' and the readout's numbers in the language's form.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { Launch, OpenPage, Settled, WindowPicture, WithOpenPage } from './browser.mjs';

let browser;
before(async () => { browser = await Launch(); });
after(async () => { await browser?.close(); });

function Lang(page) { return page.evaluate(() => document.documentElement.lang); }

function Notice(page) {
  return page.evaluate(() => {
    const n = document.getElementById('lesson-notice');
    return n.checkVisibility() ? n.innerText : null;
  });
}

// The instruments' numbers (shown with strumenti=1) and the readout at a point of the diagram.
async function Numbers(page) {
  const canvas = await page.$eval('#Pct .surface', (c) => {
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top };
  });
  await page.mouse.move(canvas.left + 400, canvas.top + 200);
  await page.waitForFunction(() =>
    document.getElementById('lesson-readout').checkVisibility(), { timeout: 2000 });
  return page.evaluate(() => ({
    stroke: document.getElementById('LabS').textContent,
    readout: document.getElementById('lesson-readout').textContent
  }));
}

describe('the language', () => {
  it('comes from lingua= in the address, a bad value told as a preset\'s', async () => {
    // query, <html lang>, the stroke's decimal mark, the readout's, pieces of the notice
    const cases = [
      { query: '?strumenti=1', lang: 'it', stroke: '.', readout: ',' },
      { query: '?strumenti=1&lingua=it', lang: 'it', stroke: '.', readout: ',' },
      { query: '?strumenti=1&lingua=en', lang: 'en', stroke: '.', readout: '.' },
      { query: '?strumenti=1&lingua=DE', lang: 'de', stroke: ',', readout: ',' },
      // (in French: its quotes are the translation's)
      { query: '?strumenti=1&lingua=fr&lingua=es', lang: 'fr', stroke: ',', readout: ',',
        notice: ['es', 'lingua', 'it, en, de, sl, fr'] },
      { query: '?strumenti=1&lingua=xx', lang: 'it', stroke: '.', readout: ',',
        notice: ['«xx»', '«lingua»'] },
    ];
    for (const c of cases) {
      await WithOpenPage(browser, async (page) => {
        assert.equal(await Lang(page), c.lang, c.query);
        const numbers = await Numbers(page);
        assert.match(numbers.stroke, new RegExp(`^-?\\d+\\${c.stroke}\\d+( |$)`), c.query);
        assert.match(numbers.readout, new RegExp(`^V \\d+\\${c.readout}\\d dm³`), c.query);
        const notice = await Notice(page);
        if (!c.notice) {
          assert.equal(notice, null, c.query);
        } else {
          for (const piece of c.notice) assert.ok(notice.includes(piece), `${c.query}: ${notice}`);
        }
      }, { query: c.query });
    }
  });

  it('leaves the Italian window as it is with lingua=it', async () => {
    const pictures = [];
    for (const query of ['', '?lingua=it']) {
      await WithOpenPage(browser, async (page) => {
        await page.mouse.move(0, 0);
        pictures.push(await WindowPicture(page));
      }, { query });
    }
    assert.ok(pictures[0].equals(pictures[1]), 'the window differs with lingua=it');
  });

  it('is chosen in the title bar and kept for the next visits', async () => {
    const { page, errors } = await OpenPage(browser);
    try {
      const names = await page.$$eval('#lesson-languages [role=menuitemradio]',
        (items) => items.map((i) => [i.textContent, i.getAttribute('aria-checked')]));
      assert.deepEqual(names, [['Italiano', 'true'], ['English', 'false'], ['Deutsch', 'false'],
        ['Slovenščina', 'false'], ['Français', 'false']]);
      assert.equal(await page.$eval('#Lingua', (b) => b.textContent), 'Lingua');
      await page.click('#Lingua');
      assert.ok(await page.$eval('#lesson-languages', (m) => m.checkVisibility()));
      await Promise.all([page.waitForNavigation(), page.click('#lesson-languages [lang=sl]')]);
      await page.waitForFunction(() => QuindaraPage.lesson.presetApplied, { timeout: 10000 });
      await Settled(page);
      assert.equal(await Lang(page), 'sl');
      assert.equal(await page.evaluate(() => localStorage.getItem('quindara.lingua')), 'sl');
      assert.equal(await page.$eval('#lesson-languages [aria-checked=true]', (i) => i.lang), 'sl');
      // The address's lingua= wins over the one kept, for that visit.
      await page.goto(page.url() + '?lingua=en');
      await page.waitForFunction(() => QuindaraPage.lesson.presetApplied, { timeout: 10000 });
      assert.equal(await Lang(page), 'en');
      await page.evaluate(() => localStorage.removeItem('quindara.lingua'));
      assert.deepEqual(errors, [], 'the page logged errors');
    } finally {
      await page.evaluate(() => localStorage.removeItem('quindara.lingua')).catch(() => {});
      await page.close();
    }
  });
});
