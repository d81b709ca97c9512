// Draws the README's pictures of the three pages from the real site in headless Chromium:
//   node tools/screenshots/web_pages.mjs build/site docs/screenshots
import { join } from 'node:path';
import { launchChromium, openProgram } from '../../tests/web/browser.mjs';
import { serveSite } from '../../tests/web/site_server.mjs';

const [siteDir, outDir] = process.argv.slice(2);
const site = await serveSite(siteDir);
const browser = await launchChromium();

// Each page after the run the README describes; the window and a margin around it.
async function shoot(id, file, act) {
  const { page } = await openProgram(browser, site.url, id);
  await page.setViewport({ width: 640, height: 400 });
  await page.addStyleTag({ content: 'footer, .hint { display: none; }' });  // the window alone
  await act(page);
  const frame = await page.$eval('section.form-window', (w) => {
    const r = w.getBoundingClientRect();
    const d = document.querySelector('dialog[open]')?.getBoundingClientRect();
    const right = Math.max(r.right, d?.right ?? 0), bottom = Math.max(r.bottom, d?.bottom ?? 0);
    return { x: 0, y: 0, width: Math.ceil(right) + 24, height: Math.ceil(bottom) + 24 };
  });
  await page.screenshot({ path: join(outDir, file), clip: frame });
  await page.close();
}

await shoot('zelvar', 'web-zelvar.png', (page) => page.click('#Button1'));
await shoot('quindle2', 'web-quindle2.png', (page) => page.click('#Button1'));
await shoot('quindle1', 'web-quindle1.png', (page) => page.click('#Button1'));
await shoot('quindle2', 'web-quindle2-error.png', async (page) => {
  await page.$eval('#EditX', (e) => { e.value = 'abc'; });
  await page.click('#Button1');
});
// Quindle2 on a phone 390 CSS pixels wide: the whole window scaled to the page's width.
{
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.goto(`${site.url}quindle2.html`);
  await page.waitForSelector('section.form-window:not([hidden])');
  await page.click('#Button1');
  const bottom = await page.$eval('footer', (f) => f.getBoundingClientRect().bottom);
  await page.screenshot({ path: join(outDir, 'web-quindle2-phone.png'), clip: { x: 0, y: 0, width: 390, height: Math.ceil(bottom) + 8 } });
  await page.close();
}
// Each program's inspector on the number the README's "What to look for" names: beside the
// window on a desktop, and below it on a phone, scrolled into view as opening it does.
const INSPECTED = [
  ['zelvar', '#Memo1', async (page) => {  // the caret after the last line, as Ctrl+End puts it
    await page.keyboard.down('Control');
    await page.keyboard.press('End');
    await page.keyboard.up('Control');
  }],
  ['quindle2', '#EditSum', async () => {}],
  ['quindle1', '#Edit2', async () => {}],
];
async function inspect(page, selector, place) {
  await page.click('#Button1');
  await page.focus(selector);
  await place(page);
  await page.keyboard.down('Control');
  await page.keyboard.press('i');
  await page.keyboard.up('Control');
  await page.waitForSelector('#Inspector:not([hidden])');
}
for (const [id, selector, place] of INSPECTED) {
  {
    const page = await browser.newPage();
    await page.setViewport({ width: 1366, height: 768 });
    await page.goto(`${site.url}${id}.html`);
    await page.waitForSelector('section.form-window:not([hidden])');
    await inspect(page, selector, place);
    await page.screenshot({ path: join(outDir, `web-inspector-${id}.png`) });
    await page.close();
  }
  {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.goto(`${site.url}${id}.html`);
    await page.waitForSelector('section.form-window:not([hidden])');
    await inspect(page, selector, place);
    await page.screenshot({ path: join(outDir, `web-inspector-${id}-phone.png`) });
    await page.close();
  }
}
await browser.close();
site.close();
