// The pages' speed and size, in headless Chromium (a benchmark: run by `./run bench`, never
// by a test).
//   node bench/web/page_bench.mjs <site dir> [<desktop harmonic run in ms>]
// 1. Navigation to the painted, ready window, against a static copy of the same page's
//    window (the same markup and style, no script, no WebAssembly, not even downloaded).
// 2. The harmonic run inside the Quindle1 page (one click, synchronous), against the x87
//    desktop run's time when given.
// 3. Each program's .wasm plus .js in bytes, uncompressed.
import { mkdtemp, readFile, readdir, stat, writeFile, copyFile } from 'node:fs/promises';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { launchChromium } from '../../tests/web/browser.mjs';
import { serveSite } from '../../tests/web/site_server.mjs';

const [siteDir, desktopHarmonicMs] = process.argv.slice(2);
const PROGRAMS = ['zelvar', 'quindle2', 'quindle1'];
const ROUNDS = 15;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The same in both pages: from navigation start to the frame after the one in which the
// window is first visible, i.e. when it has been painted.
const READY_PROBE = `(() => {
  const check = () => {
    const w = document.querySelector('section.form-window');
    if (w && !w.hidden && w.getClientRects().length) {
      requestAnimationFrame(() => setTimeout(() => { window.__painted = performance.now(); }));
    } else requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
})();`;

async function timeToPainted(browser, url) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(READY_PROBE);
  await page.goto(url);
  await page.waitForFunction(() => window.__painted !== undefined);
  const ms = await page.evaluate(() => window.__painted);
  await page.close();
  return ms;
}

// A static page with the window exactly as the program drew it, scripts removed, and the
// preload of the WebAssembly with them: a page without it does not download it.
async function staticCopies(browser, siteUrl, into) {
  for (const id of PROGRAMS) {
    const page = await browser.newPage();
    await page.goto(`${siteUrl}${id}.html`);
    await page.waitForSelector('section.form-window:not([hidden])');
    const html = await page.evaluate(() => {
      document.querySelectorAll('script, link[rel=preload]').forEach((s) => s.remove());
      return `<!doctype html>\n${document.documentElement.outerHTML}`;
    });
    await writeFile(join(into, `${id}-static.html`), html);
    await page.close();
  }
}

const site = await serveSite(siteDir);
const browser = await launchChromium();
const copies = await mkdtemp(join(tmpdir(), 'explorers-static-'));
for (const file of await readdir(siteDir)) await copyFile(join(siteDir, file), join(copies, file));
await staticCopies(browser, site.url, copies);
const both = await serveSite(copies);

console.log('Navigation to the painted, ready window (median of %d, interleaved)', ROUNDS);
for (const id of PROGRAMS) {
  const wasm = [], plain = [];
  for (let i = 0; i < ROUNDS; ++i) {
    wasm.push(await timeToPainted(browser, `${both.url}${id}.html`));
    plain.push(await timeToPainted(browser, `${both.url}${id}-static.html`));
  }
  const ratio = median(wasm) / median(plain);
  console.log(`  ${id.padEnd(9)} page ${median(wasm).toFixed(1)} ms, static ${median(plain).toFixed(1)} ms: ` +
              `${ratio.toFixed(2)}x (target at most 1.5x)`);
}

const page = await browser.newPage();
await page.goto(`${site.url}quindle1.html`);
await page.waitForSelector('section.form-window:not([hidden])');
const runs = [];
for (let i = 0; i < 9; ++i) {
  runs.push(await page.evaluate(() => {
    const start = performance.now();
    document.getElementById('Button1').click();
    return performance.now() - start;
  }));
}
const inPage = median(runs);
console.log(`Harmonic run in the page: ${inPage.toFixed(1)} ms (median of 9)` +
            (desktopHarmonicMs ? `; x87 desktop ${Number(desktopHarmonicMs).toFixed(1)} ms: ` +
             `${(inPage / Number(desktopHarmonicMs)).toFixed(2)}x (target at most 3x)` : ''));

console.log('Size, uncompressed (target at most 300 KB = 307200 bytes each)');
for (const id of PROGRAMS) {
  const wasm = (await stat(join(siteDir, `${id}.wasm`))).size;
  const js = (await stat(join(siteDir, `${id}.js`))).size;
  console.log(`  ${id.padEnd(9)} ${wasm} + ${js} = ${wasm + js} bytes (${((wasm + js) / 1024).toFixed(1)} KB)`);
}

await browser.close();
site.close();
both.close();
