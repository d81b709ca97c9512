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
await browser.close();
site.close();
