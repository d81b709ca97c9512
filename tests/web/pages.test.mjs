// The three pages in Debian's headless Chromium, driven by clicks and keys as a student
// would: the initial state, runs against the exact models' texts, the error dialog, Tab
// order, the browser's decimal separator, and a console that stays empty.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { launchChromium, openProgram } from './browser.mjs';
import { serveSite } from './site_server.mjs';

const SITE_DIR = process.env.EXPLORERS_SITE_DIR ?? new URL('../../build/site', import.meta.url).pathname;
const EXPECTED_TOOL = process.env.EXPLORERS_EXPECTED_TEXTS ?? new URL('../../build/web/bin/web_expected_texts.js', import.meta.url).pathname;
const expected = JSON.parse(execFileSync(process.execPath, [EXPECTED_TOOL], { encoding: 'utf8' }));

let site, browser, germanBrowser;
before(async () => {
  site = await serveSite(SITE_DIR);
  browser = await launchChromium();
  germanBrowser = await launchChromium({ lang: 'de-DE' });
});
after(async () => {
  await browser?.close();
  await germanBrowser?.close();
  site?.close();
});

// Opens a page; at the end of the test its console must be empty.
async function open(t, id, which = browser) {
  const opened = await openProgram(which, site.url, id);
  t.after(async () => {
    assert.deepEqual(opened.console, [], 'nothing may reach the console');
    await opened.page.close();
  });
  return opened.page;
}

const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const values = (page, ids) => Promise.all(ids.map((id) => value(page, id)));
const setValue = (page, id, text) => page.$eval(`#${id}`, (e, t) => { e.value = t; }, text);
const focused = (page) => page.evaluate(() => document.activeElement.id);
const memoLines = (page) => page.$eval('#Memo1', (e) => e.value.replace(/\n$/, '').split('\n'));

// Position and size within the client area.
const bounds = (page, id) =>
  page.$eval(`#${id}`, (e) => {
    const c = e.closest('.client').getBoundingClientRect();
    const r = e.getBoundingClientRect();
    return [r.left - c.left, r.top - c.top, r.width, r.height].map(Math.round);
  });

// Walks Tab from the focused control through `count` stops; radio stops by group name.
// After the last control Tab leaves for the browser, as on any page.
async function tabStops(page, count) {
  const stops = [];
  for (let i = 0; i < count; ++i) {
    stops.push(await page.evaluate(() => {
      const e = document.activeElement;
      return e.type === 'radio' ? e.name : e.id;
    }));
    await page.keyboard.press('Tab');
  }
  return stops;
}

async function errorDialog(page) {
  return page.evaluate(() => {
    const d = document.getElementById('ErrorDialog');
    if (!d || !d.open) return null;
    const ok = document.getElementById('ErrorOK').getBoundingClientRect();
    const box = d.getBoundingClientRect();
    return {
      role: d.getAttribute('role'),
      modal: d.matches(':modal'),
      caption: document.getElementById('ErrorCaption').textContent,
      // Exactly as shown: a quote that holds right-to-left text comes bidi-isolated.
      text: document.getElementById('ErrorText').textContent,
      // What copying from the dialog gives, as a user's Ctrl+C in it would.
      copied: (() => {
        const copy = new ClipboardEvent('copy', { clipboardData: new DataTransfer(), bubbles: true, cancelable: true });
        document.getElementById('ErrorText').dispatchEvent(copy);
        return copy.clipboardData.getData('text/plain');
      })(),
      icon: !!d.querySelector('.stop-icon'),
      focused: document.activeElement.id,
      dialogs: document.querySelectorAll('dialog').length,
      fits: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
      okInView: ok.top >= 0 && ok.bottom <= innerHeight && ok.right <= innerWidth && ok.width > 0,
    };
  });
}

describe('Zelvar', () => {
  test('starts with the memo line "Memo1", "single" checked, Run focused', async (t) => {
    const page = await open(t, 'zelvar');
    assert.equal(await page.title(), 'Zelvar');
    assert.equal(await page.$eval('.title-bar', (e) => e.textContent), 'Macine epsilon');
    assert.deepEqual(await memoLines(page), ['Memo1']);
    assert.equal(await page.$eval('#Button1', (e) => e.textContent), 'Run');
    assert.equal(await page.$eval('#RadioGroup1 legend', (e) => e.textContent), ' Method');
    assert.deepEqual(await page.$$eval('#RadioGroup1 label', (ls) => ls.map((l) => l.textContent)), ['single', 'double', 'extended']);
    assert.equal(await page.$eval('#RadioGroup1', (e) => e.querySelector('input:checked').value), '0');
    assert.equal(await page.$eval('#Memo1', (e) => e.tagName), 'TEXTAREA');
    assert.equal(await focused(page), 'Button1');
    assert.deepEqual(await bounds(page, 'Button1'), [16, 8, 75, 25]);
    assert.deepEqual(await bounds(page, 'RadioGroup1'), [8, 40, 105, 89]);
    // The memo keeps to the right edge and fills the client height.
    const client = await page.$eval('.client', (e) => [e.clientWidth, e.clientHeight]);
    const [left, top, width, height] = await bounds(page, 'Memo1');
    assert.deepEqual([left + width, top, width, height], [client[0], 0, 185, client[1]]);
  });

  for (const [index, precision] of ['single', 'double', 'extended'].entries()) {
    test(`lists the halvings in ${precision}, as the exact model does, with the last line in view`, async (t) => {
      const page = await open(t, 'zelvar');
      await page.click(`#RadioGroup1_${index}`);
      await page.click('#Button1');
      await page.click('#Button1');  // a second run replaces the first
      assert.deepEqual(await memoLines(page), expected.zelvar['.'][precision]);
      const view = await page.$eval('#Memo1', (e) => [e.scrollTop + e.clientHeight, e.scrollHeight]);
      assert.ok(view[0] >= view[1] - 1, `the end is in view: ${view}`);
    });
  }

  // The desktop's memo has no scroll bar but scrolls with the wheel: so does the page's, and by touch.
  test('after an extended run the listing scrolls back with the wheel and by touch', async (t) => {
    const page = await open(t, 'zelvar');
    await page.setViewport({ width: 800, height: 600, hasTouch: true });  // reloads the page
    await page.waitForSelector('section.form-window:not([hidden])');
    await page.click('#RadioGroup1_2');
    await page.click('#Button1');
    const scrollTop = () => page.$eval('#Memo1', (e) => e.scrollTop);
    assert.ok(await scrollTop() > 0, 'the last line is in view');
    assert.equal(await page.$eval('#Memo1', (e) => e.offsetWidth - e.clientWidth), 2, 'no scroll bar, only the border');
    const [x, y] = await page.$eval('#Memo1', (e) => {
      const r = e.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    });
    await page.mouse.move(x, y);
    await page.mouse.wheel({ deltaY: -100000 });
    await page.waitForFunction(() => document.getElementById('Memo1').scrollTop === 0);
    // A finger drawn upwards brings the later lines back.
    await page.touchscreen.touchStart(x, y + 60);
    for (let i = 1; i <= 10; ++i) await page.touchscreen.touchMove(x, y + 60 - 12 * i);
    await page.touchscreen.touchEnd();
    await page.waitForFunction(() => document.getElementById('Memo1').scrollTop > 0);
  });

  test('Tab visits Run, the radio group, the memo; Space and Enter press Run', async (t) => {
    const page = await open(t, 'zelvar');
    assert.deepEqual(await tabStops(page, 3), ['Button1', 'RadioGroup1', 'Memo1']);
    await page.focus('#Button1');
    await page.keyboard.press('Space');
    assert.equal((await memoLines(page)).length, 24);
    await page.click('#RadioGroup1_1');
    await page.focus('#Button1');
    await page.keyboard.press('Enter');
    assert.equal((await memoLines(page)).length, 53);
  });

  test('lists with "," under a German browser', async (t) => {
    const page = await open(t, 'zelvar', germanBrowser);
    await page.click('#Button1');
    assert.deepEqual(await memoLines(page), expected.zelvar[','].single);
  });
});

const RESULTS = ['EditN', 'EditSum', 'EditE', 'EditSumI', 'EditEI'];

// The report as copied from the dialog: the whole message in the layout of Windows' boxes.
const RULE = '---------------------------\n';
const copiedReport = (message) => `${RULE}Quindle2\n${RULE}${message}\n${RULE}OK   \n${RULE}`;

async function runSeries(page, button, x, eps) {
  await setValue(page, 'EditX', x);
  await setValue(page, 'EditEps', eps);
  await page.click(`#${button}`);
}

describe('Quindle2', () => {
  test('starts with its inputs, each result named, labels naming their edits', async (t) => {
    const page = await open(t, 'quindle2');
    assert.equal(await page.title(), 'Quindle2');
    assert.equal(await page.$eval('.title-bar', (e) => e.textContent), 'Exp');
    assert.deepEqual(await values(page, ['EditX', 'EditEps', ...RESULTS]), ['-9.5', '1.0e-9', ...RESULTS]);
    const labels = await page.$$eval('label.label', (ls) => ls.map((l) => [l.id, l.textContent, l.htmlFor]));
    assert.deepEqual(labels, [
      ['Label1', 'X = ', 'EditX'], ['Label2', 'eps = ', 'EditEps'], ['Label3', 'N = ', 'EditN'],
      ['Label4', 'Sum', 'EditSum'], ['Label5', 'exp(x) =', 'EditE'], ['Label6', '1/Sum', 'EditSumI'],
      ['Label7', 'exp(-x)', 'EditEI'],
    ]);
    assert.deepEqual(await bounds(page, 'EditEps'), [336, 8, 153, 21]);
    assert.equal(await page.$eval('#EditX', (e) => e.maxLength), -1, 'no length limit');
  });

  test('Tab follows the table: results first, then the inputs, Run Double, Run Single', async (t) => {
    const page = await open(t, 'quindle2');
    assert.deepEqual(await tabStops(page, 9),
      ['Button1', 'EditN', 'EditSum', 'EditE', 'EditX', 'EditEps', 'EditSumI', 'EditEI', 'Button2']);
  });

  for (const run of expected.quindle2) {
    test(`x = ${run.x}, eps = ${run.eps} in ${run.precision}: N and Sum as the exact model`, async (t) => {
      const page = await open(t, 'quindle2');
      await runSeries(page, run.precision === 'single' ? 'Button1' : 'Button2', run.x, run.eps);
      const dialog = await errorDialog(page);
      if (run.overflow) {
        assert.equal(dialog?.text, 'Floating point overflow.');
        assert.deepEqual(await values(page, RESULTS), RESULTS, 'no result changes');
      } else {
        assert.equal(dialog, null);
        assert.deepEqual(await values(page, ['EditN', 'EditSum']), [run.N, run.Sum]);
      }
    });
  }

  test('the default run shows exp(x), 1/Sum and exp(-x) too', async (t) => {
    const page = await open(t, 'quindle2');
    await page.click('#Button2');
    assert.deepEqual(await values(page, RESULTS),
      ['42', '7.48517624787493E-5', '7.48518298877006E-5', '13359.7388609774', '13359.7268296619']);
  });

  test('a text that is no number: the dialog, its keys, and the focus back on the button', async (t) => {
    const page = await open(t, 'quindle2');
    await setValue(page, 'EditX', 'abc');
    await page.focus('#Button2');
    await page.keyboard.press('Enter');
    assert.deepEqual(await errorDialog(page), {
      role: 'alertdialog', modal: true, caption: 'Quindle2', text: "'abc' is not a valid floating point value.",
      copied: copiedReport("'abc' is not a valid floating point value."), icon: true, focused: 'ErrorOK', dialogs: 1, fits: true, okInView: true,
    });
    assert.deepEqual(await values(page, RESULTS), RESULTS);
    await page.keyboard.press('Enter');
    assert.equal(await errorDialog(page), null);
    assert.equal(await focused(page), 'Button2');

    await page.keyboard.press('Space');  // the same again; Escape closes too
    assert.equal((await errorDialog(page))?.dialogs, 1, 'one dialog element, reused');
    await page.keyboard.press('Escape');
    assert.equal(await errorDialog(page), null);
    assert.equal(await focused(page), 'Button2');

    await page.click('#Button1');
    await page.click('#ErrorOK');
    assert.equal(await errorDialog(page), null);
  });

  test('eps not a number: reported with its text, blanks kept; an empty edit gives two apostrophes', async (t) => {
    const page = await open(t, 'quindle2');
    await runSeries(page, 'Button1', ' 12 ', ' 1e-3x');
    assert.equal((await errorDialog(page)).text, "' 1e-3x' is not a valid floating point value.");
    await page.keyboard.press('Escape');
    await runSeries(page, 'Button1', '', '1');
    assert.equal((await errorDialog(page)).text, "'' is not a valid floating point value.");
  });

  test('a right-to-left quote is set apart in the dialog, and copied as typed', async (t) => {
    const page = await open(t, 'quindle2');
    await runSeries(page, 'Button1', '\u05D0 12', '1');
    const dialog = await errorDialog(page);
    assert.equal(dialog.text, "'\u2068\u05D0 12\u2069' is not a valid floating point value.");
    assert.equal(dialog.copied, copiedReport("'\u05D0 12' is not a valid floating point value."));
  });

  test('a sum of zero: three results shown, then division by zero; the last two stay', async (t) => {
    const page = await open(t, 'quindle2');
    await runSeries(page, 'Button2', '-1', '2');
    assert.equal((await errorDialog(page)).text, 'Floating point division by zero.');
    assert.deepEqual(await values(page, RESULTS), ['2', '0', '0.367879441171442', 'EditSumI', 'EditEI']);
  });

  test('a pasted megabyte is refused in a dialog that fits, and memory stays level', async (t) => {
    const page = await open(t, 'quindle2');
    await page.setViewport({ width: 800, height: 600 });
    const megabyte = '7'.repeat(1 << 20);
    const memory = [];
    for (let i = 0; i < 6; ++i) {
      await setValue(page, 'EditX', `${megabyte}x`);
      await page.evaluate(() => document.getElementById('Button1').click());
      const dialog = await errorDialog(page);
      assert.ok(dialog.fits && dialog.okInView, JSON.stringify({ ...dialog, text: dialog.text.length, copied: dialog.copied.length }));
      // The quote shortened in its middle to 30 characters each side of an ellipsis.
      assert.equal(dialog.text, `'${'7'.repeat(30)}\u2026${'7'.repeat(29)}x' is not a valid floating point value.`);
      assert.ok(dialog.copied === copiedReport(`'${megabyte}x' is not a valid floating point value.`), 'copied whole');
      await page.keyboard.press('Enter');
      memory.push(await page.evaluate(() => Module.HEAP8.buffer.byteLength));
    }
    assert.equal(memory.at(-1), memory[1], `WebAssembly memory after each click: ${memory}`);
  });

  test('under a German browser "," is the separator, and a languagechange is followed', async (t) => {
    const page = await open(t, 'quindle2', germanBrowser);
    await page.click('#Button1');
    assert.equal((await errorDialog(page)).text, "'-9.5' is not a valid floating point value.");
    await page.keyboard.press('Enter');
    await runSeries(page, 'Button2', '-9,5', '1,0e-9');
    assert.deepEqual(await values(page, ['EditN', 'EditSum']), ['42', '7,48517624787493E-5']);

    // The user switches the browser to English while the page is open.
    await page.evaluate(() => {
      Object.defineProperty(navigator, 'language', { get: () => 'en-US', configurable: true });
      window.dispatchEvent(new Event('languagechange'));
    });
    await runSeries(page, 'Button2', '-9.5', '1.0e-9');
    assert.deepEqual(await values(page, ['EditN', 'EditSum']), ['42', '7.48517624787493E-5']);
  });
});

describe('Quindle1', () => {
  test('starts with both results 0', async (t) => {
    const page = await open(t, 'quindle1');
    assert.equal(await page.title(), 'Quindle1');
    assert.equal(await page.$eval('.title-bar', (e) => e.textContent), 'Infinity');
    assert.deepEqual(await values(page, ['Edit1', 'Edit2']), ['0', '0']);
    assert.deepEqual(await tabStops(page, 3), ['Button1', 'Edit1', 'Edit2']);
  });

  // The stall the harmonic model finds (its sweep walks all 2^21 + 1 terms on rationals).
  test('stalls at N = 2^21 + 1 with the sum rounded to even', async (t) => {
    const page = await open(t, 'quindle1');
    await page.click('#Button1');
    assert.deepEqual(await values(page, ['Edit1', 'Edit2']), ['2097153', '15.4036827087402']);
  });
});

describe('index', () => {
  test('names and links the three programs', async () => {
    const page = await browser.newPage();
    await page.goto(site.url);
    const links = await page.$$eval('li a', (as) => as.map((a) => [a.textContent, a.getAttribute('href')]));
    assert.deepEqual(links, [['Zelvar', 'zelvar.html'], ['Quindle2', 'quindle2.html'], ['Quindle1', 'quindle1.html']]);
    await page.close();
  });
});
