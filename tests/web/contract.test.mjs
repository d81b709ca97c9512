// The window layer's contract in Chromium (tests/ui/contract): the page runs the cases and
// asks for each input, given here through Chromium's own keyboard and mouse.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSiteAndBrowser } from './suite.mjs';

const SITE = process.env.EXPLORERS_HOOKS_SITE_DIR ?? new URL('../../build/web/tests/web/hooks_site', import.meta.url).pathname;
const shared = servedSiteAndBrowser(SITE);

async function give(page, input) {
  if (input.type === 'click') {
    await page.mouse.click(input.x, input.y, { button: input.button });
    return;
  }
  if (input.ctrl) await page.keyboard.down('Control');
  if (input.shift) await page.keyboard.down('Shift');
  await page.keyboard.press(input.key);
  if (input.shift) await page.keyboard.up('Shift');
  if (input.ctrl) await page.keyboard.up('Control');
}

test('every case of the contract holds in the browser', async () => {
  const page = await shared.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${shared.site.url}contract.html`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && typeof Module.contractTick === 'function');
  for (;;) {
    const input = await page.evaluate(() => Module.contractTick());
    if (input === 'done') break;
    if (input) await give(page, JSON.parse(input));
  }
  const log = await page.evaluate(() => Module.contractLog());
  console.log(log);
  assert.deepEqual(errors, []);
  assert.match(log, /^web: \d+ cases, 0 failed$/m);
  await page.close();
});
