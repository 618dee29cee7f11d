// SPDX-License-Identifier: GPL-3.0-or-later
// A screenshot of the page in headless Chromium, after start-up or after SECONDS of Go.
//   node screenshot.mjs OUTPUT.png [SECONDS]
import { Launch, OpenPage, Sleep } from './browser.mjs';

const [output, seconds = '0'] = process.argv.slice(2);
if (!output) {
  console.error('usage: node screenshot.mjs OUTPUT.png [SECONDS]');
  process.exit(2);
}
const browser = await Launch();
try {
  const { page } = await OpenPage(browser, { width: 1260, height: 580 });
  if (Number(seconds) > 0) {
    await page.click('#BtGo');
    await Sleep(Number(seconds) * 1000);
    await page.click('#BtStop');
    await page.mouse.move(5, 5);
    await Sleep(100);
  }
  await page.screenshot({ path: output });
  console.log(`saved ${output}`);
} finally {
  await browser.close();
}
