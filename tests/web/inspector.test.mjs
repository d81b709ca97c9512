// The inspector on the three pages, as a student opens it: on a Zelvar line in each
// precision, on Quindle2's Sum after "Run Single" and on Quindle1's Sum, its number fields
// against the exact models (web_expected_texts inspector); another step chosen with the
// keyboard; opened and closed by keyboard and mouse with the focus going back; axe-core
// with it open; and on a phone, within the screen with its content scrolled.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { openProgram } from './browser.mjs';
import { servedSiteAndBrowser } from './suite.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const EXPECTED_TOOL = process.env.EXPLORERS_EXPECTED_TEXTS ?? new URL('../../build/web/bin/web_expected_texts.js', import.meta.url).pathname;
const expected = JSON.parse(execFileSync(process.execPath, [EXPECTED_TOOL, 'inspector'], { encoding: 'utf8' }));

const shared = servedSiteAndBrowser();

async function open(t, id, viewport) {
  const opened = await openProgram(shared.browser, shared.site.url, id);
  t.after(async () => {
    assert.deepEqual(opened.console, [], 'nothing may reach the console');
    await opened.page.close();
  });
  if (viewport) await opened.page.setViewport(viewport);
  return opened.page;
}

const FIELDS = ['ExactValue', 'Bits', 'Hex', 'Below', 'Above'];
const fields = (page) => page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), FIELDS);
const text = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const inspectorShown = (page) => page.$eval('#Inspector', (e) => !e.hidden).catch(() => false);
const focusInInspector = (page) => page.evaluate(() => document.getElementById('Inspector').contains(document.activeElement));
const focused = (page) => page.evaluate(() => document.activeElement.id);
const selectedRow = (page) => page.$eval('#Steps', (t) => [...t.tBodies[0].rows].findIndex((r) => r.getAttribute('aria-selected') === 'true'));
// The shown menu's items as "caption<Tab>shortcut", greyed ones with "~" (Undo as it is:
// whether the field has something to undo is the browser's), separators "-".
const menuItems = (page) => page.$eval('#CommandMenu', (m) => (m.hidden ? null : [...m.children].map((i) => {
  if (i.getAttribute('role') === 'separator') return '-';
  const caption = i.querySelector('.caption').textContent;
  const greyed = i.getAttribute('aria-disabled') && caption !== 'Undo' ? '~' : '';
  return `${greyed}${caption}\t${i.querySelector('.shortcut')?.textContent ?? ''}`;
})));
// A number's menu with nothing selected: the edit entries (no Paste: a page's own menu
// cannot paste), then Inspect.
const NUMBER_MENU = ['Undo\tCtrl+Z', '-', '~Cut\tCtrl+X', '~Copy\tCtrl+C', '-', 'Select All\tCtrl+A', '-', 'Copy link\t', 'Inspect\tCtrl+I'];

async function chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}
const ctrlI = (page) => chord(page, 'Control', 'i');

// Zelvar's memo with the caret at the start of line `k`, from the keyboard: Ctrl+Home, then Down.
async function caretToLine(page, k) {
  await page.focus('#Memo1');
  await chord(page, 'Control', 'Home');
  for (let i = 0; i < k; ++i) await page.keyboard.press('ArrowDown');
}

describe('the numbers against the exact models', () => {
  const ZELVAR = [
    { precision: 'single', item: 0, line: 23 },
    { precision: 'double', item: 1, line: 52 },
    { precision: 'extended', item: 2, line: 63 },
  ];
  for (const c of ZELVAR) {
    test(`zelvar ${c.precision}: the last line, then the row above chosen with the keyboard`, async (t) => {
      const page = await open(t, 'zelvar');
      await page.click(`#RadioGroup1_${c.item}`);
      await page.click('#Button1');
      await caretToLine(page, c.line);
      await ctrlI(page);
      assert.equal(await text(page, 'Notice'), '');
      assert.deepEqual(await fields(page), expected.zelvar[c.precision][c.line]);
      assert.equal(await text(page, 'Format'), c.precision);
      assert.equal(await selectedRow(page), c.line, 'the line\'s halving is the selected row');
      await page.focus('#Steps tbody tr[tabindex="0"]');
      await page.keyboard.press('ArrowUp');
      assert.equal(await selectedRow(page), c.line - 1);
      assert.deepEqual(await fields(page), expected.zelvar[c.precision][c.line - 1]);
      await page.keyboard.press('End');
      assert.deepEqual(await fields(page), expected.zelvar[c.precision][c.line + 1], 'the last row: the tie that ends the loop');
    });
  }

  test('zelvar: a right click on a line inspects that line', async (t) => {
    const page = await open(t, 'zelvar');
    await page.click('#Button1');
    const { x, y } = await page.$eval('#Memo1', (m) => {
      m.scrollTop = 0;  // the listing follows its end: back to its start, as by the wheel
      const r = m.getBoundingClientRect();
      const line = parseFloat(getComputedStyle(m).lineHeight);
      return { x: r.left + 30, y: r.top + parseFloat(getComputedStyle(m).paddingTop) + 1 + 5.5 * line };
    });
    await page.mouse.click(x, y, { button: 'right' });
    assert.deepEqual(await menuItems(page), NUMBER_MENU);
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    assert.deepEqual(await fields(page), expected.zelvar.single[5]);
  });

  test('quindle2: Sum after "Run Single" at x = -9.5, then the pass before it', async (t) => {
    const page = await open(t, 'quindle2');
    assert.equal(await text(page, 'EditX'), '-9.5');
    await page.click('#Button1');
    await page.focus('#EditSum');
    await ctrlI(page);
    assert.equal(await text(page, 'Notice'), '');
    assert.deepEqual(await fields(page), expected.quindle2.Sum);
    // Shown in groups of digits, copied as one number: the whole field, and a part across a
    // group's space ("3607 94" of "2.13607 94562").
    const copied = await page.$eval('#ExactValue', (e) => [[0, e.value.length], [3, 10]].map(([from, to]) => {
      e.focus();
      e.setSelectionRange(from, to);
      const copy = new ClipboardEvent('copy', { clipboardData: new DataTransfer(), bubbles: true, cancelable: true });
      e.dispatchEvent(copy);
      return copy.clipboardData.getData('text/plain');
    }));
    const exact = expected.quindle2.Sum.ExactValue.replaceAll(' ', '');
    assert.deepEqual(copied, [exact, exact.slice(3, 9)]);
    const row = await selectedRow(page);
    await page.focus('#Steps tbody tr[tabindex="0"]');
    await page.keyboard.press('ArrowUp');
    assert.equal(await selectedRow(page), row - 1);
    const pass = await page.$eval('#Steps tbody tr[aria-selected="true"] td', (n) => n.textContent);
    assert.notEqual((await fields(page)).ExactValue, expected.quindle2.Sum.ExactValue, 'another pass, another sum');
    assert.match(await text(page, 'Shown'), new RegExp(`after pass ${pass}, single$`));
  });

  test('quindle1: N and Sum of the run', async (t) => {
    const page = await open(t, 'quindle1');
    await page.click('#Button1');
    for (const [edit, name] of [['Edit2', 'Sum'], ['Edit1', 'N']]) {
      await page.focus(`#${edit}`);
      await ctrlI(page);
      assert.equal(await text(page, 'Notice'), '', name);
      assert.deepEqual(await fields(page), expected.quindle1[name], name);
    }
  });
});

// The picture as Chromium paints it: every text's box (getBBox, in the page's font) inside
// the picture and clear of every other, after inspecting in each program and precision and
// choosing other steps, on the desktop and on a phone.
describe('the picture\'s texts', () => {
  const pictureTexts = (page, id) => page.$eval(`#${id}`, (svg) => ({
    width: svg.clientWidth,
    height: svg.clientHeight,
    boxes: [...svg.querySelectorAll('text')].map((t) => {
      const b = t.getBBox();
      return { text: t.textContent, left: b.x, top: b.y, right: b.x + b.width, bottom: b.y + b.height };
    }),
  }));
  async function expectLaidOut(page, what) {
    await expectPictureLaidOut(page, 'Plot', what);
    const rounding = await pictureTexts(page, 'Rounding');
    if (rounding.boxes.length > 0) await expectPictureLaidOut(page, 'Rounding', `${what}, its rounding`);
  }
  async function expectPictureLaidOut(page, id, what) {
    const { width, height, boxes } = await pictureTexts(page, id);
    assert.ok(boxes.length > 3, `${what}: the picture has its texts`);
    const slack = 0.5;  // a glyph's box rounded out to whole pixels
    for (const b of boxes) {
      assert.ok(b.left >= -slack && b.top >= -slack && b.right <= width + slack && b.bottom <= height + slack,
        `${what}: "${b.text}" leaves the ${width} x ${height} picture: ${JSON.stringify(b)}`);
    }
    for (let i = 0; i < boxes.length; ++i) {
      for (let k = 0; k < i; ++k) {
        const [a, b] = [boxes[i], boxes[k]];
        const meets = a.left < b.right - slack && b.left < a.right - slack && a.top < b.bottom - slack && b.top < a.bottom - slack;
        assert.ok(!meets, `${what}: "${a.text}" over "${b.text}"`);
      }
    }
  }
  // Each opens the inspector, then the rows chosen after it (keys on the steps table).
  const CASES = [
    ...['single', 'double', 'extended'].map((precision, item) => ({
      id: 'zelvar', what: `zelvar ${precision}`, keys: ['End', 'ArrowUp', 'ArrowUp', 'Home', 'ArrowDown'],
      open: async (page) => { await page.click(`#RadioGroup1_${item}`); await page.click('#Button1'); await caretToLine(page, 0); await ctrlI(page); },
    })),
    ...['Button1', 'Button2'].map((button) => ({
      id: 'quindle2', what: `quindle2 ${button}`, keys: ['Home', 'ArrowDown', 'ArrowDown', 'End'],
      open: async (page) => { await page.click(`#${button}`); await page.focus('#EditSum'); await ctrlI(page); },
    })),
    {
      id: 'quindle2', what: 'quindle2 x = 100, overflowed in single', keys: ['Home', 'End'],
      open: async (page) => {
        await page.$eval('#EditX', (e) => { e.value = ''; });
        await page.type('#EditX', '100');
        await page.click('#Button1');
        await page.click('#ErrorOK');  // "Floating point overflow."
        await page.focus('#EditX');
        await ctrlI(page);
      },
    },
    {
      id: 'quindle1', what: 'quindle1', keys: ['Home', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'End', 'ArrowUp'],
      open: async (page) => { await page.click('#Button1'); await page.focus('#Edit2'); await ctrlI(page); },
    },
  ];
  for (const viewport of [null, { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }]) {
    for (const c of CASES) {
      const where = viewport ? `${c.what} on a ${viewport.width}-pixel phone` : c.what;
      test(where, async (t) => {
        const page = await open(t, c.id, viewport);
        await c.open(page);
        await expectLaidOut(page, `${where}, as opened`);
        await page.focus('#Steps tbody tr[tabindex="0"]');
        for (const key of c.keys) {
          await page.keyboard.press(key);
          await expectLaidOut(page, `${where}, row ${await selectedRow(page)}`);
        }
      });
    }
  }
});

// The controls of the lesson beside the numbers, by their ids: the rounding's picture in
// every program, Quindle2's condition and Quindle1's cures, each shown only where its
// program has it.
describe('the rounding, the condition and the cures', () => {
  const shown = (page, id) => page.$eval(`#${id}`, (e) => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(e).display !== 'none';
  });
  const CASES = [
    { id: 'zelvar', open: async (page) => { await page.click('#Button1'); await caretToLine(page, 23); await ctrlI(page); }, condition: false, cures: false },
    { id: 'quindle2', open: async (page) => { await page.click('#Button1'); await page.focus('#EditSum'); await ctrlI(page); }, condition: true, cures: false },
    { id: 'quindle1', open: async (page) => { await page.click('#Button1'); await page.focus('#Edit2'); await ctrlI(page); }, condition: false, cures: true },
  ];
  for (const c of CASES) {
    test(c.id, async (t) => {
      const page = await open(t, c.id);
      await c.open(page);
      assert.deepEqual([await shown(page, 'Rounding'), await shown(page, 'Condition'), await shown(page, 'Cures')],
        [true, c.condition, c.cures]);
      assert.ok(await page.$eval('#Rounding', (svg) => svg.querySelectorAll('text').length > 3), 'the rounding has its texts');
      if (c.condition) assert.match(await text(page, 'Condition'), /^\u03ba = /);
      if (c.cures) {
        const rows = await page.$eval('#Cures', (t) => [...t.tBodies[0].rows].map((r) => r.cells[0].textContent));
        assert.equal(rows.length, 5);
        assert.match(rows[0], /\(a\) forward/);
      }
    });
  }
});

describe('opening and closing', () => {
  test('Ctrl+I opens it with the focus inside; Escape closes it with the focus back', async (t) => {
    const page = await open(t, 'quindle2');
    await page.click('#Button1');
    await page.focus('#EditSum');
    await ctrlI(page);
    assert.deepEqual([await inspectorShown(page), await focusInInspector(page)], [true, true]);
    const dialog = await page.$eval('#Inspector', (e) => [e.getAttribute('role'), e.getAttribute('aria-modal'),
      document.getElementById(e.getAttribute('aria-labelledby')).textContent]);
    assert.deepEqual(dialog, ['dialog', 'false', 'Inspector']);
    await page.keyboard.press('Escape');
    assert.deepEqual([await inspectorShown(page), await focused(page)], [false, 'EditSum']);
  });

  test('Shift+F10, then End and Enter on "Inspect", opens it; the close box closes it, the focus back', async (t) => {
    const page = await open(t, 'quindle1');
    await page.click('#Button1');
    await page.focus('#Edit2');
    await chord(page, 'Shift', 'F10');
    assert.deepEqual(await menuItems(page), NUMBER_MENU);
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    assert.deepEqual([await inspectorShown(page), await focusInInspector(page), await menuItems(page)], [true, true, null]);
    await page.click('#Inspector .close-box');
    assert.deepEqual([await inspectorShown(page), await focused(page)], [false, 'Edit2']);
  });

  test('a right click on a number lists the edit entries, then "Inspect"; Escape closes the menu only', async (t) => {
    const page = await open(t, 'quindle2');
    await page.click('#Button1');
    await page.click('#EditSum', { button: 'right' });
    assert.deepEqual(await menuItems(page), NUMBER_MENU);
    await page.keyboard.press('Escape');
    assert.deepEqual([await menuItems(page), await inspectorShown(page), await focused(page)], [null, false, 'EditSum']);
  });

  test('the page says how to open it', async (t) => {
    const page = await open(t, 'zelvar');
    assert.equal(await page.$eval('.hint', (e) => e.innerText),
      'Right-click a number, or select it and press Ctrl+I, to inspect it.');
  });
});

// On a 1280 x 800 or 1366 x 768 page the inspector opens beside each program's window, its
// top level with the window's, wholly in view, the page not scrolled: the captions of both
// stay in sight.
describe('placement beside the window', () => {
  const OPENERS = {
    zelvar: async (page) => { await page.click('#Button1'); await caretToLine(page, 3); await ctrlI(page); },
    quindle2: async (page) => { await page.click('#Button1'); await page.focus('#EditSum'); await ctrlI(page); },
    quindle1: async (page) => { await page.click('#Button1'); await page.focus('#Edit2'); await ctrlI(page); },
  };
  for (const viewport of [{ width: 1280, height: 800 }, { width: 1366, height: 768 }]) {
    for (const [id, openInspector] of Object.entries(OPENERS)) {
      test(`${id} at ${viewport.width} x ${viewport.height}`, async (t) => {
        const page = await open(t, id, viewport);
        await openInspector(page);
        const placed = await page.evaluate(() => {
          const program = document.querySelector('.form-window:not(.owned-window)').getBoundingClientRect();
          const inspector = document.getElementById('Inspector').getBoundingClientRect();
          return {
            beside: inspector.left >= program.right,
            level: Math.abs(inspector.top - program.top) < 1,
            inView: inspector.left >= 0 && inspector.top >= 0 && inspector.right <= document.documentElement.clientWidth &&
              inspector.bottom <= innerHeight,
            scrolled: scrollX !== 0 || scrollY !== 0,
          };
        });
        assert.deepEqual(placed, { beside: true, level: true, inView: true, scrolled: false });
      });
    }
  }
});

describe('axe-core and a phone', () => {
  const OPEN = {
    zelvar: async (page) => { await page.click('#Button1'); await caretToLine(page, 3); await ctrlI(page); },
    quindle2: async (page) => { await page.click('#Button1'); await page.focus('#EditSum'); await ctrlI(page); },
    quindle1: async (page) => { await page.click('#Button1'); await page.focus('#Edit2'); await ctrlI(page); },
  };
  for (const [id, openInspector] of Object.entries(OPEN)) {
    test(`${id}: no violation with the inspector open`, async (t) => {
      const page = await open(t, id);
      await openInspector(page);
      assert.equal(await inspectorShown(page), true);
      await page.addScriptTag({ path: AXE });
      const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
      assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
    });
  }

  for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
    test(`quindle2 on a ${viewport.width} x ${viewport.height} phone: within the screen, its content scrolled to its far corner`, async (t) => {
      const page = await open(t, 'quindle2', { ...viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      await OPEN.quindle2(page);
      // Scrolled to its far corner, the window shows the end of the steps and of the picture.
      const fit = await page.$eval('#Inspector', (w) => {
        const r = w.getBoundingClientRect();
        const body = w.querySelector('.window-body');
        const scrolls = body.scrollHeight > body.clientHeight || body.scrollWidth > body.clientWidth;
        body.scrollTop = body.scrollHeight;
        body.scrollLeft = body.scrollWidth;
        const inView = (id) => {  // a table's box is its scroller
          const c = document.getElementById(id).closest('.control').getBoundingClientRect();
          return c.right <= r.right + 0.5 && c.bottom <= r.bottom + 0.5;
        };
        return {
          within: r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5,
          scrolls, reached: inView('Steps') && inView('Plot'), sideways: document.documentElement.scrollWidth > innerWidth,
        };
      });
      assert.deepEqual(fit, { within: true, scrolls: true, reached: true, sideways: false });
    });
  }
});
