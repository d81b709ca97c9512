// The pages on a phone and at a large zoom: the window scaled to the page's width (nothing
// off screen, no sideways scrolling), the error dialog within the viewport with its text
// wrapped, and under a finger every button at least 44 CSS pixels wide and high to tap.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSiteAndBrowser } from './suite.mjs';

const shared = servedSiteAndBrowser();

const VIEWPORTS = [
  { name: 'a phone at 390 x 844', width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: 'a phone at 360 x 640', width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  // A 1280 x 800 window at 200% zoom lays the page out in 640 x 400 CSS pixels.
  { name: '200% zoom', width: 640, height: 400, deviceScaleFactor: 2 },
];
const PROGRAMS = { zelvar: ['Button1'], quindle2: ['Button1', 'Button2'], quindle1: ['Button1'] };

async function open(t, id, viewport) {
  const page = await shared.browser.newPage();
  t.after(() => page.close());
  await page.setViewport(viewport);
  await page.goto(`${shared.site.url}${id}.html`);
  await page.waitForSelector('section.form-window:not([hidden])');
  return page;
}

// Controls (a radio group by its rows) whose box is not wholly within the viewport.
const offScreen = (page) => page.evaluate(() => {
  const within = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.width > 0;
  const boxes = [['window', document.querySelector('.form-window')], ...[...document.querySelectorAll('.control, .item')].map((e) => [e.id || e.textContent, e])];
  return boxes.filter(([, e]) => !within(e.getBoundingClientRect())).map(([name]) => name)
    .concat(document.documentElement.scrollWidth > innerWidth ? ['the page scrolls sideways'] : []);
});

// Points 21.5 CSS pixels from a button's centre each way: a tap there presses the button,
// unless it lands on another control's own box (Quindle2's two buttons lie closer than that).
const tapTargets = (page, buttons) => page.evaluate((ids) => ids.flatMap((id) => {
  const button = document.getElementById(id);
  const r = button.getBoundingClientRect();
  const [x, y] = [r.left + r.width / 2, r.top + r.height / 2];
  const onOther = (px, py) => [...document.querySelectorAll('.control, .item')].some((e) => {
    const b = e.getBoundingClientRect();
    return e !== button && !e.contains(button) && px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
  });
  return [[x - 21.5, y], [x + 21.5, y], [x, y - 21.5], [x, y + 21.5]]
    .filter(([px, py]) => document.elementFromPoint(px, py)?.closest('button') !== button && !onOther(px, py))
    .map(([px, py]) => `${id} misses (${Math.round(px - x)}, ${Math.round(py - y)})`);
}), buttons);

for (const viewport of VIEWPORTS) {
  describe(viewport.name, () => {
    for (const [id, buttons] of Object.entries(PROGRAMS)) {
      test(`${id}: the whole window within the width, scaled as designed`, async (t) => {
        const page = await open(t, id, viewport);
        assert.deepEqual(await offScreen(page), []);
        // Scaled as a whole: width and height by the same factor.
        const [width, height, designedWidth, designedHeight] = await page.$eval('.form-window', (w) =>
          [w.getBoundingClientRect().width, w.getBoundingClientRect().height, w.offsetWidth, w.offsetHeight]);
        assert.ok(Math.abs(width / designedWidth - height / designedHeight) < 0.01, `${width} x ${height}`);
        if (viewport.hasTouch) assert.deepEqual(await tapTargets(page, buttons), []);
        await page.click(`#${buttons[0]}`);
        assert.deepEqual(await offScreen(page), [], 'after a run');
      });
    }

    test('quindle2: the error dialog within the viewport, its text wrapped, OK in reach', async (t) => {
      const page = await open(t, 'quindle2', viewport);
      await page.$eval('#EditX', (e) => { e.value = 'a text that is long enough to need more than one line on a phone'; });
      await page.click('#Button1');
      const dialog = await page.$eval('#ErrorDialog', (d) => {
        const box = d.getBoundingClientRect();
        const text = document.getElementById('ErrorText');
        const ok = document.getElementById('ErrorOK').getBoundingClientRect();
        return {
          within: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
          wrapped: text.scrollWidth <= text.clientWidth && text.getClientRects().length > 0,
          okInView: ok.right <= innerWidth && ok.bottom <= innerHeight && ok.width > 0,
        };
      });
      assert.deepEqual(dialog, { within: true, wrapped: true, okInView: true });
      if (viewport.hasTouch) assert.deepEqual(await tapTargets(page, ['ErrorOK']), []);
    });
  });
}
