// SPDX-License-Identifier: GPL-3.0-or-later
// The page in its languages: the catalogue the page is built with read back against po/LL.po;
// the language chosen by the address's lingua (a bad value told as the presets' are), by the
// title bar's Lingua and kept in local storage; the page's own texts, the engine's and the
// numbers in it; the link that carries it; the pseudo-language's longer captions kept within
// their controls.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  CaptureDownloadsOf, CdpOnly, kPage, kRoot, Launch, OpenPage, Settled, WithOpenPage
} from './browser.mjs';

const kCatalogue = path.join(path.dirname(kPage), 'src/catalogue.js');
const catalogue = await import(pathToFileURL(kCatalogue).href);
const { AddressBounds, Commands, LanguageParameter, Languages, Texts, Translations } = catalogue;

let browser;
before(async () => { browser = await Launch(); });
after(async () => { await browser?.close(); });

// The entries of a po file: msgctxt, msgid, the msgstr or the msgstr[N] forms, fuzzy or not.
function ReadPo(file) {
  const entries = [];
  let entry = null, field = null;
  const unquote = (s) => JSON.parse(s.replace(/\\t/g, '\t'));
  const flush = () => {
    if (entry && entry.msgctxt !== undefined) entries.push(entry);
    entry = null;
  };
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (line.startsWith('#,')) {
      flush();
      entry = { fuzzy: /\bfuzzy\b/.test(line), forms: [] };
    } else if (line.startsWith('#') || line.trim() === '') {
      if (line.trim() === '') flush();
    } else {
      const m = line.match(/^(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d)\])?)\s+(".*")$/);
      if (m) {
        entry ??= { fuzzy: false, forms: [] };
        if (m[1] === 'msgctxt' && entry.msgctxt !== undefined) {
          flush();
          entry = { fuzzy: false, forms: [] };
        }
        field = m[2] !== undefined ? Number(m[2]) : m[1];
        if (m[1].startsWith('msgstr')) entry.forms[m[2] !== undefined ? field : 0] = unquote(m[3]);
        else entry[field] = unquote(m[3]);
      } else if (line.startsWith('"') && entry) {
        if (typeof field === 'number') entry.forms[field] += unquote(line);
        else if (field === 'msgstr') entry.forms[0] += unquote(line);
        else entry[field] += unquote(line);
      }
    }
  }
  flush();
  return entries;
}

// The Italian text of an id the page's scripts read, where the catalogue module gives it.
function ItalianOf(id) {
  if (Texts[id] !== undefined) return Texts[id];
  const command = id.match(/^comando\.([^.]+)(\.suggerimento)?$/);
  if (command && Commands[command[1]])
    return command[2] ? Commands[command[1]].tip : Commands[command[1]].title;
  return undefined;
}

// What the page shows of an id in a language: its own text, else the Italian one.
function Expected(code, id, italian) {
  const own = Translations[code]?.[id];
  if (own === undefined) return italian;
  return typeof own === 'string' ? own : own.forms[0];
}

describe("the catalogue's languages", () => {
  const listed = Languages.filter((l) => l.listed && l.code !== Languages[0].code);
  const withPo = listed.filter((l) => fs.existsSync(path.join(kRoot, `po/${l.code}.po`)));

  it('offers Italian first, each language once, and names the parameter', () => {
    assert.equal(Languages[0].code, 'it');
    assert.equal(LanguageParameter, 'lingua');
    assert.equal(new Set(Languages.map((l) => l.code)).size, Languages.length);
    assert.deepEqual(Object.keys(Translations).sort(),
      Languages.slice(1).map((l) => l.code).sort());
  });

  it('has the texts each po file translates, and no other', { skip: withPo.length === 0 &&
      'no po/LL.po in this tree' }, () => {
    for (const language of withPo) {
      const code = language.code;
      const po = new Map(ReadPo(path.join(kRoot, `po/${code}.po`))
        .filter((e) => e.msgctxt !== undefined).map((e) => [e.msgctxt, e]));
      let compared = 0;
      for (const [id, shown] of Object.entries(Translations[code])) {
        const entry = po.get(id);
        assert.ok(entry, `${code}: ${id} is in no entry of po/${code}.po`);
        assert.ok(!entry.fuzzy, `${code}: ${id} is fuzzy in po/${code}.po`);
        assert.deepEqual(typeof shown === 'string' ? [shown] : shown.forms, entry.forms,
          `${code}: ${id}`);
        ++compared;
      }
      // Every translation of a text the page reads, made for the Italian text it has now.
      for (const [id, entry] of po) {
        const italian = ItalianOf(id);
        if (italian === undefined || entry.fuzzy || entry.msgid !== italian) continue;
        if (entry.forms.every((f) => f === '')) continue;
        const shown = Translations[code][id];
        // A translation the same as the Italian is the Italian text the page falls back to.
        if (shown === undefined && entry.forms.every((f) => f === italian)) continue;
        assert.deepEqual(shown === undefined || typeof shown === 'string' ? [shown] : shown.forms,
          entry.forms, `${code}: ${id} not in the page`);
      }
      assert.ok(compared > 0, `${code}: nothing of po/${code}.po in the page`);
    }
  });
});

// The page's texts and where it shows them; a control's caption by its table's id.
const kShown = [
  ['#CopiaCollegamento', 'textContent', 'comando.collegamento'],
  ['#CopiaCollegamento', 'title', 'comando.collegamento.suggerimento'],
  ['#fullscreen', 'aria-label', 'comando.schermo-intero'],
  ['#Lingua', 'textContent', 'lingua.menu'],
  ['#lesson-languages', 'aria-label', 'lingua.menu'],
  ['#loading', 'textContent', 'pagina.caricamento'],
  ['#restart', 'textContent', 'pagina.riapri'],
  ['#lesson-notice-close', 'textContent', 'pagina.avviso.chiudi'],
  ['#lesson-menu', 'aria-label', 'comando.menu']
];

async function Shown(page, selector, what) {
  return page.$eval(selector, (e, w) => (w === 'textContent' ? e.textContent : e.getAttribute(w)),
    what);
}

describe('the language of the address', () => {
  for (const [query, code] of [['', 'it'], ['?lingua=de', 'de'], ['?lingua=SL', 'sl'],
    ['?temperatura=150&lingua=fr&lingua=en', 'en']]) {
    it(`"${query}" shows the page in ${code}`, async () => {
      await WithOpenPage(browser, async (page) => {
        assert.equal(await page.evaluate(() => document.documentElement.lang), code);
        for (const [selector, what, id] of kShown) {
          assert.equal(await Shown(page, selector, what), Expected(code, id, ItalianOf(id)),
            `${selector} ${what}`);
        }
        assert.equal(await page.$eval('#lesson-languages [aria-checked=true]', (e) => e.lang), code);
        assert.equal(await page.evaluate(() => document.getElementById('lesson-notice').hidden),
          true, 'a notice');
        if (code === 'it') return;
        // The engine's texts: a caption, a phase, the window's title, an accessible name.
        const own = Translations[code];
        for (const [selector, what, id] of [['[id="OpV(1)"] .text', 'textContent', 'OpV(1)'],
          ['[id="LabM(2)"] .text', 'textContent', 'LabM(2)'],
          ['#Frm > canvas', 'aria-label', 'Motore']]) {
          if (own[id] !== undefined)
            assert.equal(await Shown(page, selector, what), own[id], `${selector} ${what}`);
        }
        if (own.Frm !== undefined) assert.equal(await page.title(), own.Frm.replace(/ /g, '\u00a0'));
      }, { query });
    });
  }
});

// A po file's own rule for its plural forms (its header's Plural-Forms, a C expression that is
// JavaScript too), as gettext reads it: the form a number takes.
function PoPluralRule(file) {
  // The header's lines joined, as msgmerge may wrap them.
  const header = fs.readFileSync(file, 'utf8').replace(/"\n"/g, '');
  const rule = header.match(/Plural-Forms:[^"]*plural=([^;"]+);/);
  assert.ok(rule, `${file} has no Plural-Forms`);
  return new Function('n', `return Number(${rule[1]});`);
}

describe('a text whose words follow a number', () => {
  const plural = Languages.filter((l) => l.listed && l.code !== Languages[0].code &&
    fs.existsSync(path.join(kRoot, `po/${l.code}.po`)));
  it('takes the form the po file\'s rule gives the number', { skip: plural.length === 0 &&
      'no po/LL.po in this tree' }, async () => {
    const id = 'pagina.indirizzo.molti';
    for (const language of plural) {
      const file = path.join(kRoot, `po/${language.code}.po`);
      const entry = ReadPo(file).find((e) => e.msgctxt === id);
      if (!entry || entry.fuzzy || entry.msgid !== Texts[id]) continue;
      const form = PoPluralRule(file);
      // Beyond the parameters the page hands on, the number dropped; 1 has a text of its own.
      for (const dropped of [2, 3, 4, 5, 101, 102, 111]) {
        const query = '?' + [`${LanguageParameter}=${language.code}`,
          ...Array(AddressBounds.parameters - 1 + dropped).fill('temperatura=100')].join('&');
        await WithOpenPage(browser, async (page) => {
          const lines = await page.$$eval('#lesson-notice .text p',
            (ps) => ps.map((p) => p.textContent));
          const expected = entry.forms[form(dropped)].replace('%1', dropped)
            .replace('%2', AddressBounds.parameters);
          assert.deepEqual(lines, [expected], `${language.code}, ${dropped}`);
        }, { query });
      }
    }
  });
});

describe('the data file', () => {
  it("writes its numbers with the language's decimal point, and the separator that follows it",
    { skip: CdpOnly('capturing downloads here') }, async () => {
      const downloads = await CaptureDownloadsOf(browser);
      try {
        for (const language of Languages.filter((l) => ['it', 'en', 'de'].includes(l.code))) {
          await WithOpenPage(browser, async (page) => {
            await page.keyboard.down('Control');
            await page.keyboard.press('e');
            await page.keyboard.up('Control');
            const lines = (await downloads.next()).bytes.subarray(3).toString('utf8')
              .split('\r\n');
            const separator = language.decimalPoint === ',' ? ';' : ',';
            const fields = lines[1].split(separator);
            assert.equal(fields.length, lines[0].split(separator).length, lines[1]);
            // A decimal number (quoted where its point is the separator's neighbour, the comma).
            const decimal = fields.find((f) => /^"?-?\d+[^\d"]\d+"?$/.test(f));
            assert.ok(decimal, lines[1]);
            assert.equal(decimal.replace(/[-\d"]/g, ''), language.decimalPoint, language.code);
          }, { query: `?lingua=${language.code}` });
        }
      } finally {
        await downloads.close();
      }
    });
});

describe('the link', () => {
  for (const [query, carried] of [['?temperatura=150', null], ['?temperatura=150&lingua=de', 'de'],
    ['?lingua=sl', 'sl']]) {
    it(`of "${query}" carries ${carried ?? 'no language'}`, async () => {
      await WithOpenPage(browser, async (page) => {
        await page.click('#CopiaCollegamento');
        await page.waitForFunction(() => QuindaraPage.lesson.link !== null);
        const link = new URL(await page.evaluate(() => QuindaraPage.lesson.link));
        assert.equal(link.searchParams.get(LanguageParameter), carried, link.href);
        if (query.includes('temperatura')) assert.equal(link.searchParams.get('temperatura'), '150');
      }, { query });
    });
  }
});

// What the Lingua's storage keeps beyond a visit: the address's lingua wins over it for that
// visit only, and a choice made where the address names one takes it out of the address.
describe("the title bar's Lingua", () => {
  it('leaves the choice kept to an address that names another language', async () => {
    const context = await browser.createBrowserContext();
    try {
      const Lang = (page) => page.evaluate(() => document.documentElement.lang);
      const Choose = async (p, code) => {
        await p.bringToFront();
        await p.click('#Lingua');
        await Promise.all([p.waitForNavigation(), p.click(`#lesson-languages [lang=${code}]`)]);
        await p.waitForFunction(() => QuindaraPage.lesson.presetApplied);
      };
      const { page } = await OpenPage(context);
      await Choose(page, 'sl');
      assert.equal(await Lang(page), 'sl');
      const { page: fr } = await OpenPage(context, { query: '?lingua=fr&membrana=3' });
      assert.equal(await Lang(fr), 'fr');
      const { page: again } = await OpenPage(context);
      assert.equal(await Lang(again), 'sl');
      await Choose(fr, 'de');
      assert.equal(await Lang(fr), 'de');
      assert.equal(new URL(fr.url()).search, '?membrana=3');
      assert.equal(await fr.$eval('[id="OpV(2)"]', (e) => e.getAttribute('aria-checked')), 'true');
    } finally {
      await context.close();
    }
  });
});

// The pseudo-language, which no menu offers and the address refuses, is taken from the storage.
describe('the pseudo-language', () => {
  it('keeps every caption within its control, at the desktop size and a phone\'s', async () => {
    const context = await browser.createBrowserContext();
    // Firefox refuses the storage to the blank document before the page's: only the page's
    // own document keeps the choice.
    const prepare = (page) => page.evaluateOnNewDocument(() => {
      try {
        localStorage.setItem('quindara.lingua', 'xx');
      } catch (e) {}
    });
    try {
      for (const viewport of [{ width: 1300, height: 620 }, { width: 844, height: 390,
        mobile: true }]) {
        await WithOpenPage(context, async (page) => {
          await Settled(page);
          assert.equal(await page.evaluate(() => document.documentElement.lang), 'xx');
          const cut = await page.$$eval('#Frm .text', (spans) => spans.filter((s) =>
            s.checkVisibility() && s.textContent !== '').map((s) => {
            const [r, box] = [s.getBoundingClientRect(), s.parentElement.getBoundingClientRect()];
            // Across: a line's height is the font's in every language, and its box may be
            // taller than a label whose letters it holds.
            const slack = 0.5;
            return r.left < box.left - slack || r.right > box.right + slack
              ? `${s.parentElement.id} "${s.textContent}" ${r.left.toFixed(1)}–` +
                `${r.right.toFixed(1)} in ${box.left.toFixed(1)}–${box.right.toFixed(1)}`
              : null;
          }).filter((c) => c !== null));
          assert.deepEqual(cut, []);
        }, { ...viewport, query: '?strumenti=1', prepare });
      }
    } finally {
      await context.close();
    }
  });
});
