// The pages as a screen-reader and keyboard user meets them: axe-core finds nothing on any
// page, before and after a run and with the error dialog open; no positive tabindex; a run's
// results are read out politely; the dialog keeps the focus; a held key presses once.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { openProgram } from './browser.mjs';
import { servedSiteAndBrowser } from './suite.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const shared = servedSiteAndBrowser();

async function open(t, id) {
  const opened = await openProgram(shared.browser, shared.site.url, id);
  t.after(async () => {
    assert.deepEqual(opened.console, [], 'nothing may reach the console');
    await opened.page.close();
  });
  return opened.page;
}

// Each violation as its rule and the elements it names, so that a failure says where.
async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof axe !== 'undefined'))) await page.addScriptTag({ path: AXE });
  const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

const announced = (page) => page.$eval('#Announcer', (e) => e.textContent);

// Per program: what a run sets, and what the live region then says.
const RUNS = [
  { id: 'zelvar', button: 'Button1', says: 'Macine epsilon 1.19209289550781E-7' },
  { id: 'quindle2', button: 'Button2',
    says: 'N = 42, Sum 7.48517624787493E-5, exp(x) = 7.48518298877006E-5, 1/Sum 13359.7388609774, exp(-x) 13359.7268296619' },
  { id: 'quindle1', button: 'Button1', says: 'N = 2097153, Sum = 15.4036827087402' },
];

describe('axe-core and the live region', () => {
  for (const run of RUNS) {
    test(`${run.id}: no violation before and after a run, whose results are read out`, async (t) => {
      const page = await open(t, run.id);
      assert.deepEqual(await axeViolations(page), []);
      assert.deepEqual(await page.$$eval('[tabindex]', (es) => es.filter((e) => e.tabIndex > 0).map((e) => e.id)), []);
      assert.equal(await page.$eval('#Announcer', (e) => e.getAttribute('aria-live')), 'polite');
      assert.equal(await announced(page), '', 'the initial texts are not news');
      await page.click(`#${run.button}`);
      assert.equal(await announced(page), run.says);
      assert.deepEqual(await axeViolations(page), []);
    });
  }

  test('the open error dialog: no violation', async (t) => {
    const page = await open(t, 'quindle2');
    await page.$eval('#EditX', (e) => { e.value = 'abc'; });
    await page.click('#Button1');
    await page.waitForSelector('dialog[open]');
    assert.deepEqual(await axeViolations(page), []);
  });

  test('index: no violation, and every file it names is there (its icon too)', async () => {
    const page = await shared.browser.newPage();
    const failed = [];
    page.on('response', (r) => { if (r.status() >= 400) failed.push(`${r.status()} ${r.url()}`); });
    await page.goto(shared.site.url);
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(failed, []);
    assert.ok(await page.$('link[rel=icon]'));
    await page.close();
  });
});

describe('keys', () => {
  async function openWithDialogCount(t) {
    const page = await open(t, 'quindle2');
    await page.evaluate(() => {
      window.dialogsOpened = 0;
      const show = HTMLDialogElement.prototype.showModal;
      HTMLDialogElement.prototype.showModal = function () { ++window.dialogsOpened; return show.call(this); };
    });
    await page.$eval('#EditX', (e) => { e.value = 'abc'; });
    return page;
  }

  test('Enter held down on a button presses it once', async (t) => {
    const page = await openWithDialogCount(t);
    await page.focus('#Button1');
    for (let i = 0; i < 6; ++i) await page.keyboard.down('Enter');  // the later ones repeat
    await page.keyboard.up('Enter');
    assert.deepEqual(await page.evaluate(() => [window.dialogsOpened, document.getElementById('ErrorDialog').open]), [1, true]);
  });

  test('Tab and Shift+Tab keep the focus on the open dialog\'s button', async (t) => {
    const page = await openWithDialogCount(t);
    await page.click('#Button2');
    for (const keys of [['Tab'], ['Tab'], ['Shift', 'Tab'], ['Tab']]) {
      for (const key of keys) await page.keyboard.down(key);
      for (const key of [...keys].reverse()) await page.keyboard.up(key);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'ErrorOK', keys.join('+'));
    }
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Button2');
  });
});
