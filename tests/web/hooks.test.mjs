// The browser backend's hooks for owned windows, texts, tables, pictures and menus, on
// a page that drives them with no program above (hooks/hooks_page.cpp): what the user
// does reaches the page's record (window.hookEvents) exactly once, and what the hooks do
// is what the page shows, to the eye, the keyboard and axe-core.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { servedSiteAndBrowser } from './suite.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const SITE = process.env.EXPLORERS_HOOKS_SITE_DIR ?? new URL('../../build/web/tests/web/hooks_site', import.meta.url).pathname;

const shared = servedSiteAndBrowser(SITE);

async function open(t, viewport) {
  const page = await shared.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  t.after(async () => {
    assert.deepEqual(errors, []);
    await page.close();
  });
  if (viewport) await page.setViewport(viewport);
  await page.goto(`${shared.site.url}hooks.html`);
  await page.waitForSelector('section.form-window:not([hidden])');
  return page;
}

const events = (page) => page.evaluate(() => hookEvents.splice(0));
// A control by its id, a table's row by its number, a menu's item by its text.
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.tagName === 'TR' ? String(e.sectionRowIndex) : e.id || e.textContent;
});
const ownedHidden = (page) => page.$eval('#Inspector', (e) => e.hidden);
// The shown menu's items as "caption<Tab>shortcut", greyed ones with "~", separators "-".
const menu = (page) => page.$eval('#CommandMenu', (m) => (m.hidden ? null : [...m.children].map((i) => (i.getAttribute('role') === 'separator' ? '-'
  : `${i.getAttribute('aria-disabled') ? '~' : ''}${i.querySelector('.caption').textContent}\t${i.querySelector('.shortcut')?.textContent ?? ''}`))));
async function chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

describe('an owned window', () => {
  test('a non-modal dialog named by its caption, hidden until shown, with a close box', async (t) => {
    const page = await open(t);
    const dialog = await page.$eval('#Inspector', (e) => ({
      role: e.getAttribute('role'), modal: e.getAttribute('aria-modal'), hidden: e.hidden,
      name: document.getElementById(e.getAttribute('aria-labelledby')).textContent,
      close: e.querySelector('.title-bar button').getAttribute('aria-label'),
      afterMain: e.previousElementSibling.matches('.form-window'),
    }));
    assert.deepEqual(dialog, { role: 'dialog', modal: 'false', hidden: true, name: 'Inspector', close: 'Close', afterMain: true });
    assert.equal(await page.evaluate(() => Module.ownedShown()), false);
  });

  // What follows (hiding, the focus going back) is the layer's: the contract's cases.
  test('Ctrl+I shows it with the focus inside; Escape and the close box are reported, and it hides when told', async (t) => {
    const page = await open(t);
    await page.focus('#Edit1');
    await chord(page, 'Control', 'i');
    assert.deepEqual(await events(page), ['Inspect Edit']);
    assert.equal(await page.evaluate(() => Module.ownedShown()), true);
    assert.equal(await focused(page), 'Notice');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), '0', 'Tab goes on to the table, at its first row');
    await page.click('#Inspector .title-bar button');
    assert.deepEqual([await events(page), await ownedHidden(page)], [['Escape', 'CloseAsked'], false]);
    await page.evaluate(() => Module.hideOwned());
    assert.equal(await ownedHidden(page), true);
  });

  test('hiding the owner hides only the owner', async (t) => {
    const page = await open(t);
    await page.focus('#Edit1');
    await chord(page, 'Control', 'i');
    await page.evaluate(() => Module.hideMain());
    assert.equal(await ownedHidden(page), false);
    assert.deepEqual(await events(page), ['Inspect Edit']);
  });

  for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
    test(`within a ${viewport.width} x ${viewport.height} phone, its content scrolled`, async (t) => {
      const page = await open(t, { ...viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      await page.focus('#Edit1');
      await chord(page, 'Control', 'i');
      const fit = await page.$eval('#Inspector', (w) => {
        const r = w.getBoundingClientRect();
        const body = w.querySelector('.window-body');
        const before = body.scrollTop;
        body.scrollTop = 10000;
        return {
          within: r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5,
          scrolls: body.scrollTop > before, sideways: document.documentElement.scrollWidth > innerWidth,
        };
      });
      assert.deepEqual(fit, { within: true, scrolls: true, sideways: false });
    });
  }

  test('axe-core finds nothing with it open', async (t) => {
    const page = await open(t);
    await page.focus('#Edit1');
    await chord(page, 'Control', 'i');
    await page.addScriptTag({ path: AXE });
    const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
    assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
  });
});

describe('menus', () => {
  test('a right click reports where; the browser has put the caret there; the menu shows the items given', async (t) => {
    const page = await open(t);
    const { left, top } = await page.$eval('#Memo1', (e) => e.getBoundingClientRect().toJSON());
    await page.mouse.click(left + 20, top + 2 + 13 * 2 + 6, { button: 'right' });
    assert.deepEqual(await events(page), ['menu Memo mouse']);
    const [start, end] = (await page.evaluate(() => Module.memoSelection())).split('-').map(Number);
    assert.ok(start === end && start >= 14 && start <= 20, `the caret on line 2, at ${start}`);
    assert.deepEqual(await menu(page), ['Copy & go\t', '-', '~Undo\tCtrl+Z', 'Inspect\tCtrl+I']);
    assert.equal(await page.$eval('#CommandMenu', (m) => m.getAttribute('role')), 'menu');
    const near = await page.$eval('#CommandMenu', (m) => m.getBoundingClientRect().toJSON());
    assert.deepEqual([Math.round(near.left), Math.round(near.top)], [Math.round(left + 20), Math.round(top + 2 + 13 * 2 + 6)]);
    assert.equal(await focused(page), 'Copy & go');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'InspectCtrl+I', 'the greyed item is passed over');
    await page.keyboard.press('Enter');
    assert.deepEqual([await events(page), await menu(page), await focused(page)], [['chosen 3'], null, 'Memo1']);
  });

  test('Escape closes the menu with the focus back on the control, nothing chosen', async (t) => {
    const page = await open(t);
    const { left, top } = await page.$eval('#Edit1', (e) => e.getBoundingClientRect().toJSON());
    await page.mouse.click(left + 10, top + 5, { button: 'right' });
    await page.keyboard.press('Escape');
    assert.deepEqual([await menu(page), await focused(page), await events(page)], [null, 'Edit1', ['menu Edit mouse', 'chosen -1']]);
  });

  test('a control whose menu is not taken keeps the browser\'s menu', async (t) => {
    const page = await open(t);
    await page.focus('#Edit1');
    await chord(page, 'Control', 'i');
    const prevented = await page.$eval('#Notice', (e) => !e.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })));
    assert.equal(prevented, false);
  });
});

describe('a text, a table and a picture', () => {
  test('the text: read-only, focusable, its whole text, named by the window', async (t) => {
    const page = await open(t);
    const text = await page.$eval('#Notice', (e) => ({
      tag: e.tagName, readOnly: e.readOnly, tabIndex: e.tabIndex, value: e.value,
      name: document.getElementById(e.getAttribute('aria-labelledby')).textContent,
    }));
    assert.deepEqual(text, {
      tag: 'TEXTAREA', readOnly: true, tabIndex: 0, name: 'Inspector',
      value: 'A text that is long enough to wrap onto a second row in its box, and\na second line.',
    });
    assert.equal(await page.evaluate(() => Module.noticeText()), text.value);
    assert.equal(await page.evaluate(() => Module.lineHeight()), 13);
  });

  test('the table: titles in its head, cells as text, named by its label', async (t) => {
    const page = await open(t);
    const table = await page.$eval('#Steps', (e) => ({
      tag: e.tagName, head: [...e.tHead.rows[0].cells].map((c) => c.textContent),
      row3: [...e.tBodies[0].rows[3].cells].map((c) => c.textContent), rows: e.tBodies[0].rows.length,
      name: document.getElementById(e.getAttribute('aria-labelledby')).textContent,
    }));
    assert.deepEqual(table, { tag: 'TABLE', head: ['k', 'k & k'], row3: ['3', '<9>'], rows: 40, name: 'Steps' });
  });

  test('the keys select rows, each telling the layer once; SelectRow scrolls there silently', async (t) => {
    const page = await open(t);
    await page.focus('#Edit1');
    await chord(page, 'Control', 'i');
    await events(page);
    const state = () => page.$eval('#Steps', (table) => {
      const box = table.parentElement.getBoundingClientRect();
      const rows = [...table.tBodies[0].rows];
      const selected = rows.filter((r) => r.getAttribute('aria-selected') === 'true').map((r) => r.sectionRowIndex);
      const stops = rows.filter((r) => r.tabIndex === 0).map((r) => r.sectionRowIndex);
      const r = rows[selected[0]]?.getBoundingClientRect();
      return { selected, stops, inView: r ? r.top >= box.top + 10 && r.bottom <= box.bottom : null };
    });
    await page.focus('#Steps tbody tr');
    for (const [key, row] of [['ArrowDown', 1], ['ArrowDown', 2], ['End', 39], ['ArrowDown', 39], ['PageUp', null], ['Home', 0], ['ArrowUp', 0]]) {
      await page.keyboard.press(key);
      const s = await state();
      if (row !== null) assert.deepEqual(s, { selected: [row], stops: [row], inView: true }, key);
      assert.equal(await focused(page), String(s.selected[0]), `${key}: the selected row has the focus`);
    }
    assert.deepEqual(await events(page), ['Selected', 'Selected', 'Selected', 'Selected', 'Selected'],
      'one event per change of row: none at the ends');
    await page.evaluate(() => Module.selectRow(30));
    assert.deepEqual(await state(), { selected: [30], stops: [30], inView: true });
    assert.equal(await page.evaluate(() => Module.selectedRow()), 30);
    await page.click('#Steps tbody tr:nth-child(31) td');
    await page.evaluate(() => Module.selectRow(-1));
    assert.deepEqual(await state(), { selected: [], stops: [0], inView: null });
    assert.deepEqual(await events(page), [], 'the layer\'s selections and a click on the selected row are no news');
  });

  test('the picture: SVG painted in order, its text as text, described', async (t) => {
    const page = await open(t);
    const picture = await page.$eval('#Plot', (e) => ({
      role: e.getAttribute('role'), label: e.getAttribute('aria-label'), tabIndex: e.tabIndex,
      parts: [...e.children].map((c) => c.tagName), text: e.querySelector('text').textContent,
      anchor: e.querySelector('text').getAttribute('text-anchor'),
      dashed: [...e.querySelectorAll('polyline')].map((l) => l.getAttribute('stroke-dasharray')),
      dot: e.querySelector('circle').getAttribute('fill'),
    }));
    assert.deepEqual(picture, {
      role: 'img', label: 'A line rising through the red dot', tabIndex: 0,
      parts: ['rect', 'polyline', 'polyline', 'circle', 'text'], text: '1 < 2 & 3', anchor: 'middle',
      dashed: [null, '4 3'], dot: '#ff0000',
    });
  });
});
