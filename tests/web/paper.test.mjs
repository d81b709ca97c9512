// Paper and exercises: a printed page holds the window and the open inspector on white,
// nothing cut and no page chrome; every exercise's link opens the run and the number its
// answer names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSiteAndBrowser } from './suite.mjs';

const shared = servedSiteAndBrowser();

test('printed, the page holds the window and the inspector, the table wrapped, no chrome', async (t) => {
  const page = await shared.browser.newPage();
  t.after(() => page.close());
  await page.goto(`${shared.site.url}quindle2.html#run=single&inspect=Sum`);
  await page.waitForFunction(() => document.documentElement.dataset.link === 'opened');
  await page.emulateMediaType('print');
  const printed = await page.evaluate(() => {
    const shown = (s) => [...document.querySelectorAll(s)].some((e) => e.getClientRects().length > 0);
    const table = document.querySelector('#Steps').closest('.table-box') ?? document.querySelector('#Steps');
    return {
      window: shown('section.form-window:not(.owned-window)'),
      inspector: shown('#Inspector'),
      chrome: ['footer', '.hint', '.close-box'].filter(shown),
      background: getComputedStyle(document.body).backgroundColor,
      tableCut: table.scrollWidth > table.clientWidth + 1 || table.scrollHeight > table.clientHeight + 1,
    };
  });
  assert.deepEqual(printed, { window: true, inspector: true, chrome: [], background: 'rgb(255, 255, 255)', tableCut: false });
  const pdf = await page.pdf({ format: 'A4', printBackground: false });
  assert.equal(Buffer.from(pdf).subarray(0, 5).toString(), '%PDF-');
});

test('every exercise\'s link opens the run and the number its answer names', async (t) => {
  const page = await shared.browser.newPage();
  t.after(() => page.close());
  await page.goto(`${shared.site.url}index.html`);
  await page.click('a[href="exercises.html"]');
  await page.waitForSelector('ol > li a.run');
  const links = await page.$$eval('ol > li a.run', (as) => as.map((a) => [a.closest('li').id, a.href, a.dataset.shows]));
  assert.ok(links.length >= 8 && links.length <= 12, `${links.length} exercises`);
  assert.equal(await page.$$eval('ol > li details summary', (s) => s.filter((e) => e.textContent === 'Show answer').length), links.length);
  for (const [id, href, shows] of links) {
    const run = await shared.browser.newPage();
    const errors = [];
    run.on('pageerror', (e) => errors.push(e.message));
    await run.goto(href);
    await run.waitForFunction(() => document.documentElement.dataset.link === 'opened');
    // The field groups a number's digits by five for the eye; the number is the digits.
    const shown = await run.$eval('#Shown', (e) => e.value.replace(/(\d) (?=\d)/g, '$1')).catch(() => '(no inspector)');
    assert.ok(shown.startsWith(`${shows}: `), `${id}: ${shown}`);
    assert.deepEqual(errors, [], id);
    await run.close();
  }
});
