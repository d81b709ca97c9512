// A link is a run: opened, a page types the texts, makes the run and opens the inspector on
// the number the link names, exactly as by hand; the address follows the page, so the link
// a student copies gives the same run again; a link made under a German locale opens under
// an English one with the run's value unchanged; a hostile fragment leaves the page working
// and runs nothing.
import { after, before, test } from 'node:test';
import { createServer } from 'node:http';
import assert from 'node:assert/strict';
import { launchChromium, openProgram } from './browser.mjs';
import { servedSiteAndBrowser } from './suite.mjs';

const shared = servedSiteAndBrowser();
let german;
before(async () => { german = await launchChromium({ lang: 'de-DE' }); });
after(async () => { await german?.close(); });

const FIELDS = ['Notice', 'Shown', 'Format', 'ExactValue', 'Bits', 'Hex', 'Below', 'Above', 'Spacing', 'Origin'];

// Every text the inspector shows, and the selected step.
const inspector = (page) => page.evaluate((ids) => ({
  ...Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])),
  row: [...document.querySelectorAll('#Steps tbody tr')].findIndex((r) => r.getAttribute('aria-selected') === 'true'),
}), FIELDS);
const shown = (page) => page.$eval('#Inspector', (e) => !e.hidden).catch(() => false);
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const address = (page) => page.evaluate(() => location.href);

async function ctrl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

async function openLink(t, browser, url) {
  const page = await browser.newPage();
  const console = [];
  page.on('console', (m) => console.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => console.push(`pageerror: ${e.message}`));
  t.after(() => page.close());
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.link === 'opened');
  return { page, console };
}

// Each program's run and number done by hand, and the link that should give the same.
const BY_HAND = [
  {
    id: 'zelvar', fragment: 'run=double&inspect-line=53&row=54',
    async act(page) {
      await page.click('#RadioGroup1_1');
      await page.click('#Button1');
      await page.focus('#Memo1');
      await ctrl(page, 'End');  // after the final line break: up to the last line
      await page.keyboard.press('ArrowUp');
      await ctrl(page, 'i');
      await page.focus('#Steps tbody tr[tabindex="0"]');
      await page.keyboard.press('End');
    },
  },
  {
    id: 'quindle2', fragment: 'x=2.7&eps=1e-30&sep=.&run=double&inspect=Sum',
    async act(page) {
      for (const [id, text] of [['EditX', '2.7'], ['EditEps', '1e-30']]) {
        await page.click(`#${id}`, { clickCount: 3 });
        await page.keyboard.type(text);
      }
      await page.click('#Button2');
      await page.focus('#EditSum');
      await ctrl(page, 'i');
    },
  },
  {
    id: 'quindle1', fragment: 'run&inspect=N',
    async act(page) {
      await page.click('#Button1');
      await page.focus('#Edit1');
      await ctrl(page, 'i');
    },
  },
];

for (const c of BY_HAND) {
  test(`${c.id}: the link opens the run and the inspector as by hand, and the address gives it back`, async (t) => {
    const { page, console } = await openProgram(shared.browser, shared.site.url, c.id);
    t.after(() => page.close());
    await c.act(page);
    assert.ok(await shown(page));
    const byHand = await inspector(page);
    assert.equal(new URL(await address(page)).hash, `#${c.fragment}`, 'the address follows the page');

    const linked = await openLink(t, shared.browser, `${shared.site.url}${c.id}.html#${c.fragment}`);
    assert.deepEqual(await inspector(linked.page), byHand);
    assert.equal(new URL(await address(linked.page)).hash, `#${c.fragment}`);
    assert.deepEqual([...console, ...linked.console], []);
  });
}

test('a link made under a German locale opens under an English one with the same run, and back', async (t) => {
  const { page } = await openProgram(german, shared.site.url, 'quindle2');
  t.after(() => page.close());
  for (const [id, text] of [['EditX', '-9,5'], ['EditEps', '1,0e-9']]) {
    await page.click(`#${id}`, { clickCount: 3 });
    await page.keyboard.type(text);
  }
  await page.click('#Button1');
  await page.focus('#EditSum');
  await ctrl(page, 'i');
  const germanSum = await value(page, 'EditSum');
  assert.equal(germanSum, '2,13607945624972E-5');
  const link = await address(page);
  assert.match(new URL(link).hash, /^#x=-9%2C5&eps=1%2C0e-9&sep=%2C&run=single&inspect=Sum$/);

  const english = await openLink(t, shared.browser, link);
  assert.equal(await value(english.page, 'EditX'), '-9.5');
  assert.equal(await value(english.page, 'EditSum'), '2.13607945624972E-5');

  const back = await openLink(t, german, await address(english.page));
  assert.equal(await value(back.page, 'EditX'), '-9,5');
  assert.equal(await value(back.page, 'EditSum'), germanSum);
});

test('a hostile fragment leaves the page working and runs nothing of its own', async (t) => {
  const HOSTILE = [
    ['over 64 KiB', `x=${'9'.repeat(70000)}&run=single`],
    ['bad percent-encoding', 'x=%E0%A4%A&eps=%&run=single'],
    ['unknown keys', 'colour=red&x=1&run=double&inspect=Nothing&row=-3'],
    ['a script in a value', `x=${encodeURIComponent('<img src=x onerror="window.pwned=1">')}&run=single&inspect=x`],
  ];
  for (const [name, fragment] of HOSTILE) {
    const { page, console } = await openLink(t, shared.browser, `${shared.site.url}quindle2.html#${fragment}`);
    const dialogs = [];
    page.on('dialog', (d) => { dialogs.push(d.message()); d.dismiss(); });
    // The page answers: a run by hand still works.
    await page.evaluate(() => document.querySelector('dialog[open] button')?.click());
    for (const [id, text] of [['EditX', '9.5'], ['EditEps', '1e-9']]) {
      await page.click(`#${id}`, { clickCount: 3 });
      await page.keyboard.type(text);
    }
    await page.click('#Button2');
    assert.equal(await value(page, 'EditN'), '42', name);
    assert.equal(await page.evaluate(() => window.pwned), undefined, name);
    assert.deepEqual(dialogs, [], name);
    assert.deepEqual(console.filter((m) => !m.startsWith('error: Failed to load resource')), [], name);
    if (name === 'over 64 KiB') {
      assert.match(await page.$eval('#LinkNote', (n) => n.textContent), /^This link is too long to be a run of Quindle2 \(70\d{3} characters; at most 65536\): the page starts as it is\.$/);
    }
  }
});

test('embedded in a course page of another origin, 360 pixels wide, a link runs and inspects', async (t) => {
  const course = createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(`<!doctype html><title>Course</title><p><a href="#" id="Before">before</a></p>
<iframe id="Frame" title="Quindle2" width="360" height="500" allow="clipboard-write"
 src="${shared.site.url}quindle2.html?embed#x=-9.5&run=single&inspect=Sum"></iframe>
<p><a href="#" id="After">after</a></p>
<script>addEventListener('message', (e) => { if (e.data && e.data.explorersHeight) document.getElementById('Frame').height = e.data.explorersHeight; });</script>`);
  });
  await new Promise((resolve) => course.listen(0, '127.0.0.1', resolve));
  t.after(() => course.close());
  const page = await shared.browser.newPage();
  t.after(() => page.close());
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`http://127.0.0.1:${course.address().port}/`);
  const frame = await (await page.waitForSelector('#Frame')).contentFrame();
  await frame.waitForFunction(() => document.documentElement.dataset.link === 'opened');
  assert.equal(await frame.$eval('#EditSum', (e) => e.value), '2.13607945624972E-5');
  assert.ok(await frame.$eval('#Inspector', (e) => !e.hidden));
  assert.deepEqual(await frame.evaluate(() => ['footer', '.hint'].map((s) => document.querySelector(s).getClientRects().length)), [0, 0]);
  // The frame takes the page's height as the page tells it.
  await page.waitForFunction(() => Number(document.getElementById('Frame').height) > 500);
  // The keyboard goes into the frame and out of it again.
  await page.focus('#Before');
  let inside = false;
  for (let i = 0; i < 40 && !inside; ++i) {
    await page.keyboard.press('Tab');
    inside = await frame.evaluate(() => document.hasFocus() && document.activeElement !== document.body);
  }
  assert.ok(inside, 'Tab reaches the window in the frame');
  await page.focus('#After');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'After');
  assert.deepEqual(errors, []);
});
