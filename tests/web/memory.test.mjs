// A long pasted text in Quindle2: the report quotes its start and end, shortened in the
// middle, without splitting the whole text; the memory it took stays within a few times
// the text's size, and the next ordinary run works.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openProgram } from './browser.mjs';
import { servedSiteAndBrowser } from './suite.mjs';

const shared = servedSiteAndBrowser();

// 30 code points of one, two, three and four bytes at each end: the report keeps exactly these.
const HEAD = 'aé€😀'.repeat(7) + 'bc';
const TAIL = 'yz' + '😀€éa'.repeat(7);
const MEGABYTES = 4;

test(`a ${MEGABYTES} MB paste: its report, memory within a few times its size, then an ordinary run`, async (t) => {
  const { page, console } = await openProgram(shared.browser, shared.site.url, 'quindle2');
  t.after(() => page.close());
  const heap = () => page.evaluate(() => Module.HEAP8.buffer.byteLength);
  const before = await heap();
  const bytes = await page.evaluate((head, tail, size) => {
    const text = head + '7'.repeat(size) + tail;
    document.getElementById('EditX').value = text;
    return new TextEncoder().encode(text).length;
  }, HEAD, TAIL, MEGABYTES * 1024 * 1024);
  await page.click('#Button1');
  const shown = await page.$eval('#ErrorText', (e) => e.textContent.replace(/[\u2066-\u2069]/g, ''));
  assert.equal(shown, `'${HEAD}…${TAIL}' is not a valid floating point value.`);
  await page.keyboard.press('Enter');
  const growth = (await heap()) - before;
  assert.ok(growth <= 5 * bytes, `memory grew by ${growth} bytes for a text of ${bytes}`);

  await page.$eval('#EditX', (e) => { e.value = '-9.5'; });
  await page.click('#Button2');
  assert.deepEqual(await page.$$eval('#EditN, #EditSum', (es) => es.map((e) => e.value)), ['42', '7.48517624787493E-5']);
  assert.deepEqual(console, []);
});
