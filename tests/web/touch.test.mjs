// By touch: on a phone a tap on a number shows an "Inspect" button beside it, which opens
// the inspector on that number (in Zelvar's listing, on the line tapped); the hint says so.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSiteAndBrowser } from './suite.mjs';

const shared = servedSiteAndBrowser();
// The Shown field as a number reads: its digits, without the spaces that group them.
const shownNumber = (page) => page.$eval('#Shown', (e) => e.value.replace(/(\d) (?=\d)/g, '$1'));
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

async function phonePage(t, id) {
  const page = await shared.browser.newPage();
  t.after(() => page.close());
  await page.setViewport(PHONE);
  await page.goto(`${shared.site.url}${id}.html`);
  await page.waitForSelector('section.form-window:not([hidden])');
  return page;
}

async function tap(page, selector, dy = 0) {
  const box = await (await page.$(selector)).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + Math.min(box.height / 2, 6 + dy));
}

test('a tap on a number, then Inspect, inspects it; the hint names the tap', async (t) => {
  const page = await phonePage(t, 'quindle2');
  assert.equal(await page.$eval('.hint', (e) => e.innerText), 'Tap a number, then Inspect, to inspect it.');
  await tap(page, '#Button1');
  await tap(page, '#EditSum');
  const button = await page.waitForSelector('#InspectByTouch:not([hidden])');
  const size = await button.boundingBox();
  assert.ok(size.height >= 44 && size.width >= 44, JSON.stringify(size));
  await tap(page, '#InspectByTouch');
  await page.waitForSelector('#Inspector:not([hidden])');
  assert.match(await shownNumber(page), /^2\.13607945624972E-5: Sum, single, pass 41$/);
  assert.equal(await page.$eval('#InspectByTouch', (b) => b.hidden), true);
});

test('in Zelvar\'s listing, the line tapped', async (t) => {
  const page = await phonePage(t, 'zelvar');
  await tap(page, '#Button1');
  await page.$eval('#Memo1', (m) => { m.scrollTop = 0; });
  await tap(page, '#Memo1');  // on the first line
  await page.waitForSelector('#InspectByTouch:not([hidden])');
  await tap(page, '#InspectByTouch');
  await page.waitForSelector('#Inspector:not([hidden])');
  assert.match(await shownNumber(page), /^1: line 1, single$/);
});

// The inspector on a phone: one column as wide as the screen, every control's box within
// the viewport's width; its close box and the table's rows take a finger.
for (const size of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
  test(`the inspector in one column at ${size.width} x ${size.height}`, async (t) => {
    const page = await shared.browser.newPage();
    t.after(() => page.close());
    await page.setViewport({ ...PHONE, ...size });
    await page.goto(`${shared.site.url}quindle2.html`);
    await page.waitForSelector('section.form-window:not([hidden])');
    await tap(page, '#Button1');
    await tap(page, '#EditSum');
    await tap(page, '#InspectByTouch');
    await page.waitForSelector('#Inspector:not([hidden])');
    const boxes = await page.$$eval('#Inspector .control', (controls) =>
      controls.filter((c) => c.offsetWidth > 0).map((c) => {
        const r = c.getBoundingClientRect();
        return { id: c.id, left: r.left + scrollX, right: r.right + scrollX, top: r.top, bottom: r.bottom };
      }));
    for (const b of boxes) assert.ok(b.left >= 0 && b.right <= size.width, JSON.stringify(b));
    // A table's id is on the table, which scrolls within its box: the box is where it lies.
    const top = (id) => page.$eval(`#${id}`, (e) => (e.closest('.table-box') ?? e).getBoundingClientRect().top);
    const order = [];
    for (const id of ['Origin', 'Plot', 'Rounding', 'StepsNote', 'Steps']) order.push(await top(id));
    assert.deepEqual(order, [...order].sort((a, b) => a - b));
    const right = (id) => page.$eval(`#${id}`, (e) => e.getBoundingClientRect().right);
    const left = (id) => page.$eval(`#${id}`, (e) => e.getBoundingClientRect().left);
    for (const [label, field] of [['ExactValueLabel', 'ExactValue'], ['OriginLabel', 'Origin']])
      assert.ok((await right(label)) <= (await left(field)), field);
    const close = await (await page.$('#Inspector .close-box')).boundingBox();
    assert.ok(close.width >= 44 && close.height >= 44, JSON.stringify(close));
    const row = await (await page.$('#Steps tbody tr')).boundingBox();
    assert.ok(row.height >= 44, JSON.stringify(row));
  });
}
