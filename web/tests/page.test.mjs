// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the headless browser, used as a person would: opened from disk, clicked with the
// mouse and driven with the keyboard, and its picture compared with the desktop window's.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { pathToFileURL } from 'node:url';

import {
  CdpOnly, kFirefox, kPage, kReference, Launch, OpenPage, ReadReferenceState, Settled, Sleep,
  State, WaitFor, WindowPicture, WithOpenPage
} from './browser.mjs';
import { DifferingShare, ReadPng } from './pixels.mjs';

const kAngleStep = 3.1415 / 150;
// The diagram box and its client area, in window pixels.
const kPctBox = { x: 560, y: 24, width: 649, height: 489 };
const kPctClient = { x: 561, y: 25, width: 647, height: 487 };
const kWindow = { x: 0, y: 0, width: 1219, height: 532 };

let browser;
before(async () => { browser = await Launch(); });
after(async () => { await browser?.close(); });

const WithPage = (body, options) => WithOpenPage(browser, body, options);

// A click, followed by what the engine made of it (it answers in its worker).
async function ClickControl(page, name) {
  const el = await page.$(`[id="${name}"]`);
  assert.ok(el, `no control ${name}`);
  await el.click();
  await Settled(page);
}

async function Checked(page, names) {
  return page.evaluate((list) => list.map((n) => document.getElementById(n)
    .getAttribute('aria-checked')), names);
}

// A run goes on: frames keep coming, at the pace of the timer.
async function ExpectRunning(page, what) {
  const before = (await State(page)).framesDrawn;
  await Sleep(300);
  const now = await State(page);
  assert.ok(now.running, `${what}: the run stopped`);
  assert.ok(now.framesDrawn - before >= 15, `${what}: only ${now.framesDrawn - before} frames`);
  assert.ok(now.loopDepth <= 2, `${what}: the frame loop is ${now.loopDepth} calls deep`);
}

// Share of pixels off by more than 32 in a channel: in each canvas's region, and the window.
function Compare(shot, reference, name, folder = kReference) {
  const whole = DifferingShare(shot, reference, kWindow, 32,
    path.join(folder, `${name}-difference.png`));
  const pct = DifferingShare(shot, reference, kPctClient, 32);
  const boxArea = kPctBox.width * kPctBox.height;
  const inBox = DifferingShare(shot, reference, kPctBox, 32) * boxArea;
  const frm = (whole * kWindow.width * kWindow.height - inBox) /
    (kWindow.width * kWindow.height - boxArea);
  return { frm, pct, whole };
}

// The share allowed in the window's own region: Firefox lays the bold 13 px labels' baseline at
// Liberation Sans' ascent unrounded (11.77 px, a baseline at 12.98 px from the label's top where
// Chromium and Qt round it to 12 and 13), so that "Quindara", the isotherms' temperatures,
// "10 J", "[dm3]" and the address lie one pixel lower; their glyphs are otherwise Qt's within one
// level.
const kFrmShare = kFirefox ? 0.015 : 0.01;

function ExpectClose(shares, name) {
  const text = `${name}: Frm ${(100 * shares.frm).toFixed(2)} %, Pct ${(100 * shares.pct).toFixed(2)}` +
    ` %, window ${(100 * shares.whole).toFixed(2)} % of the pixels differ`;
  console.log(text);
  assert.ok(shares.frm <= kFrmShare && shares.pct <= 0.01 && shares.whole <= 0.02, text);
}

describe('after start-up', () => {
  it('shows the window as the desktop build does', async () => {
    await WithPage(async (page) => {
      const reference = ReadReferenceState();
      const s = await State(page);
      assert.equal(s.framesDrawn, reference.framesDrawn - 300, 'frames drawn by start-up');
      assert.equal(s.running, false);
      ExpectClose(Compare(ReadPng(await WindowPicture(page)),
        ReadPng(path.join(kReference, 'startup.png')), 'start-up'), 'start-up');
    });
  });

  it('draws the red markers where the desktop window draws them', async () => {
    // The centre of the red pixels around a marker's box, each weighed by its redness.
    const centre = (picture, box) => {
      let sum = 0, sx = 0, sy = 0;
      for (let y = box.top - 3; y < box.top + box.height + 3; ++y) {
        for (let x = box.left - 3; x < box.left + box.width + 3; ++x) {
          const i = (y * picture.width + x) * 4;
          const red = Math.max(0, picture.data[i] - Math.max(picture.data[i + 1],
            picture.data[i + 2]));
          sum += red;
          sx += red * x;
          sy += red * y;
        }
      }
      return sum > 0 ? [sx / sum, sy / sum] : null;
    };
    await WithPage(async (page) => {
      const shot = ReadPng(await WindowPicture(page));
      const reference = ReadPng(path.join(kReference, 'startup.png'));
      for (const name of ['Spx', 'Spy', 'Sp0']) {
        const box = await page.evaluate((n) => QuindaraPage.placeOf(n), name);
        const [ours, theirs] = [centre(shot, box), centre(reference, box)];
        assert.ok(theirs, `no red disc of ${name} in the desktop's picture at ${JSON.stringify(box)}`);
        assert.ok(ours, `no red disc of ${name} at ${JSON.stringify(box)}`);
        const off = [ours[0] - theirs[0], ours[1] - theirs[1]];
        assert.ok(Math.hypot(off[0], off[1]) <= 0.25,
          `${name}'s disc lies ${off.map((v) => v.toFixed(2))} px from the desktop's`);
      }
    });
  });

  it('has the title, every caption fitting its control, the options and the focus', async () => {
    await WithPage(async (page) => {
      // A document's title collapses runs of spaces: the page keeps them as no-break spaces.
      assert.equal((await page.title()).replace(/\u00a0/g, ' '), 'Quindara     by Torvik');
      assert.equal(await page.$eval('#titletext', (e) => e.textContent), 'Quindara     by Torvik');
      const captions = [
        ['Label22', 'Quindara'], ['Label5', 'Ver. 1.2'], ['OptR', 'Rotativo'],
        ['OptL', 'Lineare'], ['BtGo', 'Go'], ['BtStop', 'Stop'], ['btexit', 'X'],
        ['BtClear', 'Clear'], ['Frm1', 'Temperatura parete calda'], ['OpT(0)', '50°'],
        ['OpT(1)', '100°'], ['OpT(2)', '150°'], ['OpT(3)', '200°'],
        ['Frm2', 'Volume camera membrana'], ['OpV(0)', '1 litro'], ['OpV(1)', '2 litri'],
        ['OpV(2)', '3 litri'], ['OpV(3)', '5 litri'], ['Label2', 'P'], ['Label20', '[N/cm2]'],
        ['Label3', 'V'], ['Label21', '[dm3]'], ['Label1', '10 J'], ['Label4(0)', '25°C'],
        ['Label4(1)', '50°C'], ['Label4(2)', '100°C'], ['Label4(3)', '150°C'],
        ['Label4(4)', '200°C'], ['LabM(2)', 'cambia temperatura a volume quasi costante'],
        ['Label14', 'http://forum.quindara.example']
      ];
      for (const [name, text] of captions) {
        const found = await page.evaluate((n) => {
          const el = document.getElementById(n);
          const span = el.querySelector('.text');
          const box = el.getBoundingClientRect();
          const t = span.getBoundingClientRect();
          return {
            text: span.textContent, visible: el.checkVisibility(),
            fits: t.left >= box.left - 0.5 && t.right <= box.right + 0.5,
            width: t.width, room: box.width
          };
        }, name);
        assert.equal(found.text, text, name);
        assert.ok(found.visible, `${name} is not visible`);
        assert.ok(found.fits, `"${text}" takes ${found.width} px of the ${found.room} of ${name}`);
      }
      for (const name of ['BtStep', 'BtStepb', 'BtRel', 'Tx1', 'PcC', 'LabE', 'LabEI', 'LabS',
        'LabF', 'LabP', 'LabVf', 'Label6', 'Label13', 'Lb2'])
        assert.equal(await page.$eval(`[id="${name}"]`, (e) => e.checkVisibility()), false, name);
      assert.deepEqual(await Checked(page, ['OptR', 'OptL', 'OpT(0)', 'OpT(1)', 'OpT(2)',
        'OpT(3)', 'OpV(0)', 'OpV(1)', 'OpV(2)', 'OpV(3)']),
      ['false', 'false', 'false', 'true', 'false', 'false', 'true', 'false', 'false', 'false']);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'BtGo');
    });
  });

  it('names every control for screen readers by its visible text',
    { skip: CdpOnly('the accessibility tree, as puppeteer reads it,') }, async () => {
    await WithPage(async (page) => {
      const tree = await page.accessibility.snapshot({ interestingOnly: false });
      const nodes = [];
      const walk = (n) => { nodes.push(n); (n.children || []).forEach(walk); };
      walk(tree);
      const named = (role, name) => nodes.some((n) => n.role === role && n.name === name);
      const shown = nodes.map((n) => `${n.role} "${n.name}"`).join(', ');
      for (const text of ['Go', 'Stop', 'X', 'Clear'])
        assert.ok(named('button', text), `button ${text} among ${shown}`);
      for (const text of ['Rotativo', 'Lineare', '50°', '100°', '150°', '200°', '1 litro',
        '2 litri', '3 litri', '5 litri'])
        assert.ok(named('radio', text), `option ${text} among ${shown}`);
      assert.ok(named('radiogroup', 'Temperatura parete calda'), shown);
      assert.ok(named('radiogroup', 'Volume camera membrana'));
      assert.ok(named('button', 'Alza la linea della pressione atmosferica'));
      assert.ok(named('button', 'Abbassa la linea della pressione atmosferica'));
      // The names and descriptions are those of the desktop window: the pictures, the
      // linkage's group, the membrane chamber's volume with its unit, what the buttons do.
      assert.ok(named('image', 'Diagramma pressione–volume'), shown);
      assert.ok(named('image', 'Motore'), shown);
      assert.ok(named('radiogroup', 'Meccanismo'), shown);
      const lb1 = await page.evaluate(() => document.getElementById('Lb1').textContent);
      assert.match(lb1, /^\d+ cm³$/, 'Lb1 is read with its unit');
      assert.ok(nodes.some((n) => n.role === 'StaticText' && n.name.trim() === 'cm³'), shown);
      const described = (role, name) => nodes.find((n) => n.role === role && n.name === name)
        ?.description;
      assert.equal(described('button', 'Go'), "Avvia l'animazione");
      assert.equal(described('button', 'Stop'), "Ferma l'animazione");
      assert.equal(described('button', 'Clear'), 'Cancella il diagramma');
      assert.equal(described('radio', '150°'), 'Parete calda a 150 °C');
      assert.match(described('image', 'Diagramma pressione–volume'), /10 J/);
      const checked = nodes.filter((n) => n.role === 'radio' && n.checked).map((n) => n.name);
      assert.deepEqual(checked.sort(), ['1 litro', '100°']);
      // Screen readers meet the options of a group from left to right.
      const group = nodes.find((n) => n.role === 'radiogroup' && n.name === 'Volume camera membrana');
      assert.deepEqual(group.children.filter((n) => n.role === 'radio').map((n) => n.name),
        ['1 litro', '2 litri', '3 litri', '5 litri']);
    });
  });
});

// The desktop window in German (web_reference writes it into the references' folder de), as
// the page shows it with lingua=de: its captions, its phase captions and its numbers.
describe('in German', () => {
  const folder = path.join(kReference, 'de');
  it('shows start-up and 300 frames of Go as the desktop build does', async () => {
    await WithPage(async (page) => {
      const reference = JSON.parse(fs.readFileSync(path.join(folder, 'state.json'), 'utf8'));
      ExpectClose(Compare(ReadPng(await WindowPicture(page)),
        ReadPng(path.join(folder, 'startup.png')), 'start-up', folder), 'German start-up');
      const start = (await State(page)).framesDrawn;
      await page.evaluate((last) => QuindaraPage.stopAtFrame(last), start + 300);
      await ClickControl(page, 'BtGo');
      await WaitFor(page, (s) => !s.running && s.loopDepth === 0);
      assert.equal((await State(page)).framesDrawn, reference.framesDrawn);
      assert.equal(await page.$eval('[id="LabM(0)"]', (e) => e.textContent), reference.LabM0);
      assert.equal(await page.$eval('#Lb1 .text', (e) => e.textContent), reference.Lb1);
      await page.mouse.move(5, 600);
      await Sleep(50);
      ExpectClose(Compare(ReadPng(await WindowPicture(page)),
        ReadPng(path.join(folder, 'go300.png')), 'go300', folder), 'German, 300 frames of Go');
    }, { query: '?lingua=de' });
  });
});

describe('running', () => {
  it('animates at 100 frames a second, and one revolution ends as in the desktop build',
    async () => {
      await WithPage(async (page) => {
        const reference = ReadReferenceState();
        const start = (await State(page)).framesDrawn;
        const frmCanvas = () => page.evaluate(async () => (await QuindaraPage.pictures()).Frm.digest);
        const pctCanvas = () => page.evaluate(async () => (await QuindaraPage.pictures()).Pct.digest);
        const before = [await frmCanvas(), await pctCanvas()];
        await page.evaluate((first, last) => {
          QuindaraPage.markFrame(first);
          QuindaraPage.markFrame(last);
          QuindaraPage.stopAtFrame(last);
        }, start + 1, start + 300);
        await ClickControl(page, 'BtGo');
        assert.equal(await page.$eval('#btexit', (e) => e.checkVisibility()), false);
        await WaitFor(page, (s, first) => s.framesDrawn >= first, { arg: start + 20 });
        const during = [await frmCanvas(), await pctCanvas()];
        await Sleep(50);
        const later = await frmCanvas();
        assert.notEqual(during[0], before[0], 'the engine did not move');
        assert.notEqual(later, during[0], 'the engine did not move between two moments');
        assert.notEqual(during[1], before[1], 'the diagram did not grow');
        await WaitFor(page, (s) => !s.running && s.loopDepth === 0);
        const s = await State(page);
        const period = (s.frameMs[start + 300] - s.frameMs[start + 1]) / 299 * 300 / 1000;
        console.log(`one revolution: ${period.toFixed(3)} s`);
        assert.ok(Math.abs(period - 3.0) <= 0.06, `a revolution took ${period} s`);
        assert.equal(s.framesDrawn, reference.framesDrawn);
        for (const [field, value] of [['crankAngle', 'CrankAngle'], ['cycleCount', 'CycleCount'],
          ['dispX', 'DispX'], ['slideX', 'SlideX'], ['atmY', 'AtmY']])
          assert.equal(s[field], reference[value], field);
        assert.equal(await page.$eval('[id="LabM(0)"]', (e) => e.textContent), reference.LabM0);
        assert.equal(await page.$eval('#Lb1 .text', (e) => e.textContent), reference.Lb1);
        assert.equal(await page.$eval('#btexit', (e) => e.checkVisibility()),
          reference.btexitVisible);
        assert.equal(await page.$eval('[id="LabM(2)"]', (e) => e.checkVisibility()),
          reference.LabM2Visible);
        await page.mouse.move(5, 600);
        await Sleep(50);
        ExpectClose(Compare(ReadPng(await WindowPicture(page)),
          ReadPng(path.join(kReference, 'go300.png')), 'go300'), '300 frames of Go');
      });
    });

  // A picture as the engine answers for it, with the frame it is of: the surfaces'
  // fingerprints, or one of the window's canvas.
  const PictureNow = (page, what) => page.evaluate(async (w) => {
    let picture;
    if (w === 'surfaces') {
      const p = await QuindaraPage.pictures();
      picture = [p.Frm.digest, p.Pct.digest];
    } else {
      const image = await QuindaraPage.windowImage();
      const words = new Uint32Array(image.data.buffer);
      let h = 2166136261;
      for (let i = 0; i < words.length; ++i) h = Math.imul(h ^ words[i], 16777619);
      picture = h >>> 0;
    }
    return { what: w, frames: QuindaraPage.state.framesDrawn, picture: picture };
  }, what);

  it('answers for a picture asked while frames wait to be composed with the frame last drawn',
    async () => {
      const asked = [];
      await WithPage(async (page) => {
        await page.evaluate(() => QuindaraPage.composeLate(true));
        const start = (await State(page)).framesDrawn;
        await ClickControl(page, 'BtGo');
        for (const [after, what] of [[20, 'surfaces'], [45, 'window'], [70, 'surfaces']]) {
          await WaitFor(page, (s, f) => s.framesDrawn >= f, { arg: start + after });
          asked.push(await PictureNow(page, what));
        }
        await ClickControl(page, 'BtStop');
        await WaitFor(page, (s) => !s.running && s.loopDepth === 0);
      });
      // The same frames, each drawn by a run that stopped there and composed it whole.
      for (const seen of asked) {
        await WithPage(async (page) => {
          await page.evaluate((f) => QuindaraPage.stopAtFrame(f), seen.frames);
          await ClickControl(page, 'BtGo');
          await WaitFor(page, (s) => !s.running && s.loopDepth === 0);
          assert.deepEqual(await PictureNow(page, seen.what), seen, `frame ${seen.frames}`);
        });
      }
    });

  // As tests/web_reference makes views.png: 300 frames of Go, 600 more, the last loop kept,
  // "200°", 600 more, the ideal cycle shown. The core draws the views on the diagram, so the
  // page shows the desktop's pixels, the pixel font's texts among them.
  it('draws a kept loop and the ideal cycle as the desktop build does', async () => {
    await WithPage(async (page) => {
      const RunTo = async (frames) => {
        await page.evaluate((last) => QuindaraPage.stopAtFrame(last), frames);
        await ClickControl(page, 'BtGo');
        await WaitFor(page, (s, last) => !s.running && s.loopDepth === 0 && s.framesDrawn === last,
          { arg: frames, timeout: 20000 });
      };
      const Key = async (key, shift) => {
        await page.keyboard.down('Control');
        if (shift) await page.keyboard.down('Shift');
        await page.keyboard.press(key);
        if (shift) await page.keyboard.up('Shift');
        await page.keyboard.up('Control');
        await Settled(page);
      };
      const start = (await State(page)).framesDrawn;
      await RunTo(start + 300);
      await RunTo(start + 900);
      await Key('k');
      await ClickControl(page, 'OpT(3)');
      await RunTo((await State(page)).framesDrawn + 600);
      await Key('i');
      const IdealChecked = () => page.$eval('[data-action=ciclo-ideale]',
        (e) => e.getAttribute('aria-checked'));
      assert.equal(await IdealChecked(), 'true');
      await page.mouse.move(5, 600);
      await Sleep(50);
      const shot = ReadPng(await WindowPicture(page));
      const reference = ReadPng(path.join(kReference, 'views.png'));
      ExpectClose(Compare(shot, reference, 'views'), 'a kept loop and the ideal cycle');
      // The panel with its texts pixel for pixel; the loops' sloping lines as the diagram's
      // isotherms are (a pixel here and there set by the other front end's pen).
      const panel = { x: kPctClient.x + 100, y: kPctClient.y + 297, width: 210, height: 60 };
      const loops = { x: kPctClient.x + 360, y: kPctClient.y + 100, width: 130, height: 200 };
      for (const [box, name, most] of [[panel, 'panel', 0.002], [loops, 'loops', 0.01]]) {
        const share = DifferingShare(shot, reference, box, 32);
        assert.ok(share <= most, `${name}: ${(100 * share).toFixed(2)} % of the pixels differ`);
      }
      // Screen readers hear the legend and the panel with the diagram, and when they change.
      const said = await page.$eval('#lesson-views', (e) => e.textContent);
      assert.match(said, /100° · 1 litro · \d+ J/);
      assert.match(said, /limite di Carnot: 32 %/);
      const described = await page.$eval('#Pct-description', (e) => e.textContent);
      assert.ok(described.endsWith(said), described);
      // Ctrl+Shift+K and Ctrl+I again take them away.
      await Key('k', true);
      await Key('i');
      assert.equal(await page.$eval('#lesson-views', (e) => e.textContent), '');
      assert.equal(await IdealChecked(), 'false');
    });
  });

  it('goes on through Clear, the options, the arrows and Go, and Stop halts it', async () => {
    await WithPage(async (page) => {
      await ClickControl(page, 'BtGo');
      await ExpectRunning(page, 'Go');
      // Each control during the run, with what it must change.
      const cases = [
        ['BtClear', null],
        ['OpT(2)', 'atmY'],
        ['OpV(1)', 'Lb1'],
        ['BtPp', 'atmY'],
        ['BtPm', 'atmY'],
        ['OptL', null],
        ['OptR', null],
        ['BtGo', null]
      ];
      for (const [name, changes] of cases) {
        const before = { ...(await State(page)), Lb1: await page.$eval('#Lb1 .text', (e) => e.textContent) };
        await ClickControl(page, name);
        await ExpectRunning(page, name);
        const after = { ...(await State(page)), Lb1: await page.$eval('#Lb1 .text', (e) => e.textContent) };
        if (changes) assert.notEqual(after[changes], before[changes], `${name} changed no ${changes}`);
        if (name.startsWith('Op'))
          assert.equal((await Checked(page, [name]))[0], 'true', `${name} not shown selected`);
      }
      assert.deepEqual(await Checked(page, ['OpT(1)', 'OpV(0)', 'OptL']), ['false', 'false', 'false']);
      await ClickControl(page, 'BtStop');
      await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 1000 });
      const stopped = (await State(page)).framesDrawn;
      await Sleep(200);
      assert.equal((await State(page)).framesDrawn, stopped, 'frames after Stop');
      assert.equal(await page.$eval('#btexit', (e) => e.checkVisibility()), true);
      // Clear while stopped: one frame, one step of the crank.
      const s = await State(page);
      await ClickControl(page, 'BtClear');
      await WaitFor(page, (t) => t.loopDepth === 0 && t.framesDrawn > 0, { timeout: 1000 });
      await Sleep(100);
      const t = await State(page);
      assert.equal(t.framesDrawn, s.framesDrawn + 1);
      assert.ok(Math.abs(t.crankAngle - s.crankAngle - kAngleStep) < 1e-9, 'crank step');
      assert.equal(t.running, false);
    });
  });

  it('holds clicks back during a single frame and handles them after it', async () => {
    // Clicks that arrive together, within the single frame of the first one.
    const cases = [
      { clicks: ['BtClear', 'BtGo'], running: true, frames: null },
      { clicks: ['BtClear', 'BtClear'], running: false, frames: 2 },
      { clicks: ['BtClear', 'BtPp', 'BtPm'], running: false, frames: 3 }
    ];
    for (const c of cases) {
      await WithPage(async (page) => {
        const before = await State(page);
        await page.evaluate((names) => {
          for (const n of names) document.getElementById(n).click();
        }, c.clicks);
        await Sleep(400);
        const after = await State(page);
        assert.equal(after.running, c.running, c.clicks.join(', '));
        if (c.frames !== null)
          assert.equal(after.framesDrawn - before.framesDrawn, c.frames, c.clicks.join(', '));
        else assert.ok(after.framesDrawn - before.framesDrawn > 20, c.clicks.join(', '));
        if (c.running) {
          await ClickControl(page, 'BtStop');
          await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 1000 });
        }
      });
    }
  });

  it('stays running and responsive through a storm of 300 clicks', async () => {
    await WithPage(async (page) => {
      await ClickControl(page, 'BtGo');
      const targets = ['BtGo', 'BtClear', 'BtPp', 'BtPm', 'OptL', 'OptR', 'OpT(0)', 'OpT(1)',
        'OpT(2)', 'OpT(3)', 'OpV(0)', 'OpV(1)', 'OpV(2)', 'OpV(3)', 'Pct', 'Label22'];
      const centres = await page.evaluate((names) => names.map((n) => {
        const r = document.getElementById(n).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + Math.min(r.height / 2, 30)];
      }), targets);
      let seed = 20261222;
      const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
      for (let i = 0; i < 300; ++i) {
        const [x, y] = centres[Math.floor(next() * centres.length)];
        await page.mouse.click(x, y);
      }
      await ExpectRunning(page, 'after the storm');
      assert.ok((await State(page)).loopDepth <= 2);
      // The clicks queued behind the storm are handled first, each at a frame's end, as on
      // the desktop; then Stop.
      const asked = Date.now();
      await ClickControl(page, 'BtStop');
      await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 10000 });
      console.log(`Stop after the storm took effect in ${Date.now() - asked} ms`);
    });
  });
});

describe('the window canvas', () => {
  // The page's picture of each control drawn into the canvas, and the picture with a copy of
  // the control drawn by the browser on top: the same pixels, within the picture box's client
  // area (the browser lets a label's background cover the box's border).
  async function ExpectCaptionsAsThePageDraws(page, scale) {
    const names = await page.evaluate(() => Array.from(document.querySelectorAll('.painted-text'))
      .filter((el) => el.checkVisibility()).map((el) => el.id));
    assert.ok(names.includes('Lb1') && names.includes('Label4(0)'), names.join(', '));
    const client = await page.evaluate(() => QuindaraPage.placeOf('Pct'));
    const drawn = ReadPng(await WindowPicture(page));
    for (const name of names) {
      const box = await page.evaluate((n) => {
        const el = document.getElementById(n);
        const copy = el.cloneNode(true);
        copy.id = 'copy';
        copy.classList.remove('painted-face', 'painted-text');
        copy.style.zIndex = '5000';
        el.parentNode.appendChild(copy);
        return QuindaraPage.placeOf(n);
      }, name);
      const byBrowser = ReadPng(await WindowPicture(page));
      await page.evaluate(() => document.getElementById('copy').remove());
      const left = Math.max(box.left, client.left + 1);
      const right = Math.min(box.left + box.width, client.left + client.width - 1);
      const rect = { x: left * scale, y: box.top * scale, width: (right - left) * scale,
        height: box.height * scale };
      assert.equal(DifferingShare(drawn, byBrowser, rect, 0), 0,
        `${name}: the canvas draws it otherwise than the browser`);
    }
  }

  it('draws its captions on the very pixels the browser would', async () => {
    for (const scale of [1, 2]) {
      // A viewport that centres the window between two pixels: it is placed on whole ones.
      await WithPage(async (page) => {
        const place = await page.$eval('#Frm', (e) => {
          const r = e.getBoundingClientRect();
          return { left: r.left, top: r.top };
        });
        assert.ok(Number.isInteger(place.left * scale) && Number.isInteger(place.top * scale),
          `the window lies at ${place.left}, ${place.top}`);
        await ExpectCaptionsAsThePageDraws(page, scale);
        await ClickControl(page, 'OpV(2)');
        await WaitFor(page, (s) => s.loopDepth === 0, { timeout: 1000 });
        await page.mouse.move(5, 600);
        await ExpectCaptionsAsThePageDraws(page, scale);
      }, { width: 1300, height: 621, scale });
    }
  });

  it('keeps the page still while animating: only what screen readers read changes, seldom',
    async () => {
      await WithPage(async (page) => {
        // Chromium's layout and style counts come through CDP only: under Firefox the page's
        // elements alone are watched.
        const session = kFirefox ? null : await page.createCDPSession();
        await session?.send('Performance.enable');
        const metrics = async () => (session ? Object.fromEntries(
          (await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]))
          : {});
        await ClickControl(page, 'BtGo');
        await page.mouse.move(5, 600);
        await Sleep(300);
        // Every change of the page's elements during 300 frames, by the frame it came in.
        await page.evaluate(() => {
          window.changes = [];
          new MutationObserver((list) => {
            for (const m of list) {
              let el = m.target;
              while (el && !el.id) el = el.parentNode;
              window.changes.push({ frame: QuindaraPage.state.framesDrawn, id: el ? el.id : '' });
            }
          }).observe(document.getElementById('quindara'),
            { subtree: true, attributes: true, childList: true, characterData: true });
        });
        const before = { ...(await metrics()), frames: (await State(page)).framesDrawn };
        await WaitFor(page, (s, last) => s.framesDrawn >= last, { arg: before.frames + 300 });
        const after = { ...(await metrics()), frames: (await State(page)).framesDrawn };
        const changes = await page.evaluate(() => window.changes);
        const frames = after.frames - before.frames;
        const changed = new Set(changes.map((c) => c.id));
        // The chamber's volume for screen readers, the phase caption and its explanation.
        for (const id of changed) assert.ok(['Lb1', 'LabM(0)', 'LabM(2)'].includes(id), id);
        const framesWithChanges = new Set(changes.map((c) => c.frame)).size;
        const text = `${frames} frames: ${framesWithChanges} with a change of the page` +
          (session ? `, ${after.LayoutCount - before.LayoutCount} layouts, ` +
            `${after.RecalcStyleCount - before.RecalcStyleCount} style recalculations` : '');
        console.log(text);
        assert.ok(framesWithChanges <= frames / 10, text);
        if (session) {
          assert.ok(after.LayoutCount - before.LayoutCount <= frames / 10, text);
          assert.ok(after.RecalcStyleCount - before.RecalcStyleCount <= frames / 10, text);
        }
      });
    });

  // Of the surfaces composed into the window's canvas, the device pixels that differ between
  // the canvas and the surface's own buffer, away from the controls drawn over them (where the
  // engine has them, their boxes grown by two pixels): a change the compositor missed stays in
  // the canvas.
  const Stale = (page) => page.evaluate(async () => {
    const win = await QuindaraPage.windowImage();
    const over = Array.from(document.querySelectorAll(
      '#Frm .painted-text, #Frm .painted-shape, #Frm .painted-face')).map((el) => {
      const b = QuindaraPage.placeOf(el.id);
      return [b.left - 2, b.top - 2, b.left + b.width + 2, b.top + b.height + 2];
    });
    let stale = 0, compared = 0, first = null;
    for (const { place, image, ratio } of await QuindaraPage.surfacePictures()) {
      if (!place) continue;
      const ox = Math.round(place.left * ratio), oy = Math.round(place.top * ratio);
      for (let y = 0; y < image.height; ++y) {
        for (let x = 0; x < image.width; ++x) {
          const lx = (ox + x + 0.5) / ratio, ly = (oy + y + 0.5) / ratio;
          if (over.some((b) => lx >= b[0] && lx < b[2] && ly >= b[1] && ly < b[3])) continue;
          const s = (y * image.width + x) * 4, w = ((oy + y) * win.width + ox + x) * 4;
          ++compared;
          if (image.data[s] === win.data[w] && image.data[s + 1] === win.data[w + 1] &&
            image.data[s + 2] === win.data[w + 2]) continue;
          ++stale;
          if (!first) first = [ox + x, oy + y];
        }
      }
    }
    return { stale, compared, first };
  });

  it('composes every pixel the frames changed, however many frames it composes at once',
    async () => {
      for (const scale of [1, 1.5]) {
        await WithPage(async (page) => {
          let frames = (await State(page)).framesDrawn;
          // Frames composed as they come, then a hundred and fifty composed together.
          for (const [more, late] of [[57, false], [211, false], [150, true]]) {
            await page.evaluate((on) => QuindaraPage.composeLate(on), late);
            frames += more;
            await page.evaluate((f) => QuindaraPage.stopAtFrame(f), frames);
            await ClickControl(page, 'BtGo');
            await WaitFor(page, (s, f) => s.framesDrawn >= f && s.loopDepth === 0,
              { arg: frames, timeout: 20000 });
            const { stale, compared, first } = await Stale(page);
            assert.ok(compared > 500000 * scale * scale, `${compared} pixels compared`);
            assert.equal(stale, 0, `at ${scale}, frame ${frames}: ${stale} pixels stale, ` +
              `the first at ${first}`);
          }
        }, { scale });
      }
    });

  it('follows a change of the pixel ratio with its own pixels', async () => {
    await WithPage(async (page) => {
      const size = () => page.evaluate(async () => {
        const image = await QuindaraPage.windowImage();
        return [image.width, image.height];
      });
      assert.deepEqual(await size(), [1219, 532]);
      assert.deepEqual(await page.evaluate(async () => (await QuindaraPage.pictures()).window),
        { width: 1219, height: 532 });
      // A zoom: the ratio and the viewport's size change.
      await page.setViewport({ width: 1250, height: 600, deviceScaleFactor: 1.5 });
      // The page reads the new ratio at once, the engine's canvas follows when the page has
      // seen the change (its resize and resolution events): wait for the engine's picture.
      await page.waitForFunction(async () => (await QuindaraPage.windowImage()).width === 1829);
      assert.deepEqual(await size(), [1829, 798]);
      assert.deepEqual(await page.evaluate(async () => (await QuindaraPage.pictures()).window),
        { width: 1829, height: 798 });
      // What the canvas holds is what the page shows under its controls.
      const image = await page.evaluate(async () => {
        const i = await QuindaraPage.windowImage();
        const at = (x, y) => Array.from(i.data.slice((y * i.width + x) * 4, (y * i.width + x) * 4 + 3));
        return { engine: at(150, 450), diagram: at(1500, 600) };
      });
      assert.deepEqual(image.diagram, [255, 255, 255], 'the diagram box is not white');
      assert.notDeepEqual(image.engine, [255, 255, 255]);
    });
  });
});

describe('without workers', () => {
  it('composes the window on the page\'s own thread, the same picture, where no worker can be ' +
    'made or the browser refuses to run one', async () => {
    const Run = async (options) => {
      const { page, errors } = await OpenPage(browser, options);
      try {
        const frames = (await State(page)).framesDrawn + 150;
        await page.evaluate((f) => QuindaraPage.stopAtFrame(f), frames);
        await page.click('#BtGo');
        await WaitFor(page, (s, f) => s.framesDrawn >= f && s.loopDepth === 0, { arg: frames });
        const pictures = await page.evaluate(async () => (await QuindaraPage.pictures()));
        const shot = ReadPng(await WindowPicture(page));
        const workers = page.workers().length;
        return { pictures, shot, workers, errors };
      } finally {
        await page.close();
      }
    };
    const withWorker = await Run({});
    assert.equal(withWorker.workers, 1);
    assert.deepEqual(withWorker.errors, [], 'the page logged errors');
    const cases = [
      { what: 'no worker can be made', errors: [],
        replace: () => { window.Worker = function () { throw new Error('no workers here'); }; } },
      // As a page's security policy does: the worker is made, then fails without a word.
      { what: 'the worker is refused', errors: [/^console: engine: its worker did not start/],
        replace: () => {
          window.Worker = class {
            constructor() {
              setTimeout(() => this.onerror(new ErrorEvent('error', { message: 'refused' })), 20);
            }
            postMessage() {}
            terminate() {}
          };
        } }
    ];
    for (const c of cases) {
      const without = await Run({ prepare: (page) => page.evaluateOnNewDocument(c.replace) });
      assert.equal(without.workers, 0, c.what);
      assert.equal(without.errors.length, c.errors.length, `${c.what}: ${without.errors}`);
      c.errors.forEach((e, i) => assert.match(without.errors[i], e, c.what));
      assert.deepEqual(without.pictures, withWorker.pictures, c.what);
      const rect = { x: 0, y: 0, width: withWorker.shot.width, height: withWorker.shot.height };
      assert.equal(DifferingShare(without.shot, withWorker.shot, rect, 0), 0, c.what);
    }
  });
});

describe('the keyboard', () => {
  it('starts on Go, follows the tab order, presses buttons and moves within a group',
    async () => {
      await WithPage(async (page) => {
        const focused = () => page.evaluate(() => document.activeElement.id);
        assert.equal(await focused(), 'BtGo');
        const order = ['BtStop', 'btexit', 'Pct', 'BtClear', 'OpT(0)', 'OpT(1)', 'OpT(2)',
          'OpV(0)', 'OpV(1)', 'OpV(2)', 'OpT(3)', 'OpV(3)', 'BtPm', 'BtPp', 'OptR', 'OptL'];
        for (const name of order) {
          await page.keyboard.press('Tab');
          assert.equal(await focused(), name);
          const outline = await page.evaluate(() =>
            getComputedStyle(document.activeElement).outlineStyle);
          assert.notEqual(outline, 'none', `no focus shown on ${name}`);
        }
        // Space presses Go; Return presses Stop.
        await page.keyboard.down('Shift');
        for (let i = 0; i < order.length; ++i) await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.equal(await focused(), 'BtGo');
        await page.keyboard.press(' ');
        await WaitFor(page, (s) => s.running && s.loopDepth > 0, { timeout: 1000 });
        await ExpectRunning(page, 'Space on Go');
        await page.keyboard.press('Tab');
        assert.equal(await focused(), 'BtStop');
        await page.keyboard.press('Enter');
        await WaitFor(page, (s) => !s.running && s.loopDepth === 0, { timeout: 1000 });
        // Arrows move the focus along the temperature options and round; Space selects.
        await page.focus('[id="OpT(0)"]');
        for (const [key, name] of [['ArrowRight', 'OpT(1)'], ['ArrowRight', 'OpT(2)'],
          ['ArrowRight', 'OpT(3)'], ['ArrowRight', 'OpT(0)'], ['ArrowLeft', 'OpT(3)']]) {
          await page.keyboard.press(key);
          assert.equal(await focused(), name, key);
        }
        assert.deepEqual(await Checked(page, ['OpT(1)', 'OpT(3)']), ['true', 'false']);
        const atmY = (await State(page)).atmY;
        await page.keyboard.press(' ');
        await WaitFor(page, (s) => s.loopDepth === 0, { timeout: 1000 });
        assert.deepEqual(await Checked(page, ['OpT(1)', 'OpT(3)']), ['false', 'true']);
        assert.notEqual((await State(page)).atmY, atmY, 'the temperature did not change');
      });
    });
});

describe('closing', () => {
  it('asks before the tab closes during a run', async () => {
    const { page } = await OpenPage(browser);
    await ClickControl(page, 'BtGo');
    await WaitFor(page, (s) => s.running, { timeout: 1000 });
    const asked = new Promise((resolve) => page.once('dialog', async (d) => {
      resolve(d.type());
      await d.accept();
    }));
    await page.close({ runBeforeUnload: true });
    assert.equal(await asked, 'beforeunload');
  });

  it('exits on X when stopped, and offers to start again', async () => {
    await WithPage(async (page) => {
      await ClickControl(page, 'btexit');
      await WaitFor(page, (s) => s.closed, { timeout: 1000 });
      assert.equal(await page.$eval('#quindara', (e) => e.checkVisibility()), false);
      assert.equal(await page.$eval('#closed', (e) => e.checkVisibility()), true);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'restart');
      const frames = (await State(page)).framesDrawn;
      await Sleep(100);
      assert.equal((await State(page)).framesDrawn, frames);
      await Promise.all([page.waitForNavigation(), page.click('#restart')]);
      await page.waitForFunction(() => QuindaraPage.state.startUpDone, { timeout: 10000 });
      assert.equal(await page.$eval('#quindara', (e) => e.checkVisibility()), true);
    });
  });
});

describe('other screens', () => {
  // The engine's area holds nothing but the drawing.
  const kEngine = { x: 20, y: 100, width: 460, height: 360 };

  // Whether the picture at twice the pixels is the picture at one, each pixel doubled.
  function SameDoubled(single, double) {
    let off = 0;
    for (let y = kEngine.y; y < kEngine.y + kEngine.height; ++y) {
      for (let x = kEngine.x; x < kEngine.x + kEngine.width; ++x) {
        const a = (y * single.width + x) * 4;
        for (const [dx, dy] of [[0, 0], [1, 1]]) {
          const b = ((2 * y + dy) * double.width + 2 * x + dx) * 4;
          if (single.data[a] !== double.data[b] || single.data[a + 1] !== double.data[b + 1] ||
            single.data[a + 2] !== double.data[b + 2]) ++off;
        }
      }
    }
    return off;
  }

  it('draws with the device pixels of a high-density screen and of a zoom', async () => {
    const single = await (async () => {
      const { page } = await OpenPage(browser);
      const shot = ReadPng(await WindowPicture(page));
      await page.close();
      return shot;
    })();
    await WithPage(async (page) => {
      assert.equal(await page.evaluate(async () => (await QuindaraPage.pictures()).Pct.width), 2 * 647);
      assert.equal(SameDoubled(single, ReadPng(await WindowPicture(page))), 0,
        'the engine at twice the pixels is not the same picture');
    }, { scale: 2 });
    // Loaded at one, then zoomed to two: a zoom changes the ratio and the viewport's size.
    await WithPage(async (page) => {
      await page.setViewport({ width: 1250, height: 600, deviceScaleFactor: 2 });
      await page.waitForFunction(async () => (await QuindaraPage.pictures()).Pct.width === 2 * 647);
      assert.equal(SameDoubled(single, ReadPng(await WindowPicture(page))), 0,
        'the engine after the zoom is not the same picture');
    });
  });

  it('shrinks the whole window to fit a smaller screen, keeping its proportions', async () => {
    await WithPage(async (page) => {
      const box = await page.$eval('#quindara', (e) => {
        const r = e.getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
          height: r.height, full: [e.offsetWidth, e.offsetHeight] };
      });
      assert.ok(box.left >= 0 && box.top >= 0 && box.right <= 800.5 && box.bottom <= 450.5,
        `the window lies at ${JSON.stringify(box)}`);
      assert.ok(Math.abs(box.width / box.height - box.full[0] / box.full[1]) < 0.01);
      assert.ok(box.width >= 799 || box.height >= 449, 'the window does not use the screen');
      // It still works there: a click on Go, at its place on the smaller window, starts it.
      await ClickControl(page, 'BtGo');
      await ExpectRunning(page, 'Go on the smaller window');
    }, { width: 800, height: 450 });
  });
});

describe('a hidden page', () => {
  it('slows down while hidden and goes on at full pace, without catching up, when shown',
    async () => {
      // The browser's own throttling of hidden pages, which puppeteer switches off by default.
      const throttled = await Launch({ throttled: true });
      try {
        const { page, errors } = await OpenPage(throttled);
        await ClickControl(page, 'BtGo');
        await Sleep(300);
        const other = await throttled.newPage();
        await other.bringToFront();
        await Sleep(300);
        assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
        const hiddenFrom = (await State(page)).framesDrawn;
        await Sleep(3000);
        const shownFrom = (await State(page)).framesDrawn;
        assert.ok(shownFrom - hiddenFrom <= 15, `${shownFrom - hiddenFrom} frames in 3 s hidden`);
        await page.bringToFront();
        await Sleep(1000);
        const s = await State(page);
        assert.ok(s.running);
        const frames = s.framesDrawn - shownFrom;
        assert.ok(frames >= 85 && frames <= 112, `${frames} frames in the first second shown`);
        assert.deepEqual(errors, []);
      } finally {
        await throttled.close();
      }
    });
});

describe('a page opened in the background', () => {
  it('runs start-up when it is first shown', async () => {
    const page = await browser.newPage();
    const front = await browser.newPage();
    try {
      await front.bringToFront();
      await page.goto(pathToFileURL(kPage).href);
      await page.waitForFunction(() => typeof QuindaraPage === 'object' &&
        document.getElementById('BtGo') !== null, { polling: 50 });
      await Sleep(500);
      assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
      assert.equal((await State(page)).framesDrawn, 0, 'start-up ran in a hidden page');
      await page.bringToFront();
      await page.waitForFunction(() => QuindaraPage.state.startUpDone, { timeout: 5000 });
      assert.equal((await State(page)).framesDrawn, ReadReferenceState().framesDrawn - 300);
    } finally {
      await front.close();
      await page.close();
    }
  });
});
