// The pages' speed and size, in headless Chromium (a benchmark: run by `./run bench`, never
// by a test).
//   node bench/web/page_bench.mjs <site dir> [<desktop harmonic run in ms>] [<desktop bin dir>]
//                                 [<dir of minimal_page.js and .wasm>]
// 1. Navigation to the painted, ready window, against a static copy of the same page's
//    window (the same markup and style, no script, no WebAssembly, not even downloaded);
//    and, as the least any such page can take, the page with the window's markup in it,
//    hidden, and in place of the program a minimal one built alike that only shows it.
// 2. The harmonic run inside the Quindle1 page (one click, synchronous), against the x87
//    desktop run's time when given.
// 3. Every button's click to its painted result, in the page and in the Qt program (the
//    <id>_click_to_painted tools in the desktop bin dir: click, handler, whole window
//    repainted and drawn by the X server of $DISPLAY; without a display, on Qt's offscreen
//    platform, the painting alone). The page's frame is asked for as soon as one is
//    needed (no frame-rate limit, no vsync); its own work, the handler and the layout, is
//    shown beside it.
// 4. Each program's .wasm plus .js in bytes, uncompressed and gzip'd.
import { mkdtemp, readFile, readdir, writeFile, copyFile } from 'node:fs/promises';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { execFileSync } from 'node:child_process';
import { gzipSync } from 'node:zlib';
import { launchChromium } from '../../tests/web/browser.mjs';
import { serveSite } from '../../tests/web/site_server.mjs';

const [siteDir, desktopHarmonicMs, desktopBinDir, minimalDir] = process.argv.slice(2);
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
  await page.setBypassServiceWorker(true);  // a first visit: everything from the network
  await page.evaluateOnNewDocument(READY_PROBE);
  await page.goto(url);
  await page.waitForFunction(() => window.__painted !== undefined);
  const ms = await page.evaluate(() => window.__painted);
  await page.close();
  return ms;
}

// A static page with the window exactly as the program drew it, scripts removed, and the
// preload of the WebAssembly with them: a page without it does not download it. With a
// minimal program, also the page as served with that window in it, hidden, and the
// minimal program's files in place of the program's.
async function staticCopies(browser, siteUrl, into) {
  for (const id of PROGRAMS) {
    const page = await browser.newPage();
    await page.goto(`${siteUrl}${id}.html`);
    await page.waitForSelector('section.form-window:not([hidden])');
    const window = await page.$eval('section.form-window', (w) => w.outerHTML);
    const html = await page.evaluate(() => {
      document.querySelectorAll('script, link[rel=preload]').forEach((s) => s.remove());
      return `<!doctype html>\n${document.documentElement.outerHTML}`;
    });
    await writeFile(join(into, `${id}-static.html`), html);
    if (minimalDir) {
      const served = await readFile(join(siteDir, `${id}.html`), 'utf8');
      const floor = served
        .replace(/runtime\.[0-9a-f]+\.js/g, 'minimal_page.js')
        .replace(new RegExp(`${id}\\.[0-9a-f]+\\.wasm`, 'g'), 'minimal_page.wasm')
        .replace('<main>', `<main>${window.replace('<section ', '<section hidden ')}`);
      await writeFile(join(into, `${id}-minimal.html`), floor);
    }
    await page.close();
  }
}

const site = await serveSite(siteDir);
const browser = await launchChromium();
const copies = await mkdtemp(join(tmpdir(), 'explorers-static-'));
for (const file of await readdir(siteDir)) await copyFile(join(siteDir, file), join(copies, file));
if (minimalDir) {
  for (const file of ['minimal_page.js', 'minimal_page.wasm']) await copyFile(join(minimalDir, file), join(copies, file));
}
await staticCopies(browser, site.url, copies);
const both = await serveSite(copies);

console.log('Navigation to the painted, ready window (median of %d, interleaved)', ROUNDS);
for (const id of PROGRAMS) {
  const wasm = [], plain = [], least = [];
  for (let i = 0; i < ROUNDS; ++i) {
    wasm.push(await timeToPainted(browser, `${both.url}${id}.html`));
    plain.push(await timeToPainted(browser, `${both.url}${id}-static.html`));
    if (minimalDir) least.push(await timeToPainted(browser, `${both.url}${id}-minimal.html`));
  }
  const ratio = median(wasm) / median(plain);
  console.log(`  ${id.padEnd(9)} page ${median(wasm).toFixed(1)} ms, static ${median(plain).toFixed(1)} ms: ` +
              `${ratio.toFixed(2)}x (target at most 1.5x)` +
              (minimalDir ? `; minimal program ${median(least).toFixed(1)} ms: ` +
               `${(median(least) / median(plain)).toFixed(2)}x` : ''));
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

// Click to the frame after the one that shows the result, i.e. until it has been painted.
const BUTTONS = { zelvar: ['Button1'], quindle2: ['Button1', 'Button2'], quindle1: ['Button1'] };
const CLICKS = 15;
const unthrottled = await launchChromium({ args: ['--disable-frame-rate-limit', '--disable-gpu-vsync'] });
console.log('Click to painted result (median of %d), page against the Qt program (target at most 1.5x)', CLICKS);
for (const [id, buttons] of Object.entries(BUTTONS)) {
  const desktop = desktopBinDir ? JSON.parse(execFileSync(join(desktopBinDir, `${id}_click_to_painted`), buttons,
    { env: { ...process.env, QT_QPA_PLATFORM: process.env.DISPLAY ? 'xcb' : 'offscreen' }, encoding: 'utf8' })) : {};
  const tab = await unthrottled.newPage();
  await tab.goto(`${site.url}${id}.html`);
  await tab.waitForSelector('section.form-window:not([hidden])');
  for (const button of buttons) {
    // To the frame after the result's; and the page's own work in it: the handler and the
    // layout it needs (a layout forced at once), without the wait for the frame's turn.
    const frame = [], work = [];
    for (let i = 0; i < CLICKS; ++i) {
      const [f, w] = await tab.evaluate(async (name) => {
        const start = performance.now();
        document.getElementById(name).click();
        await null;  // after what the handler left for its microtask (the memo's text, its scrolling)
        void document.body.offsetHeight;
        const worked = performance.now() - start;
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        return [performance.now() - start, worked];
      }, button);
      frame.push(f);
      work.push(w);
    }
    const d = desktop[button];
    const ratio = (ms) => (d === undefined ? '' : ` (${(ms / d).toFixed(2)}x)`);
    console.log(`  ${id.padEnd(9)} ${button}: page to its next frame ${median(frame).toFixed(1)} ms${ratio(median(frame))}, ` +
                `handler and layout ${median(work).toFixed(1)} ms${ratio(median(work))}` +
                (d === undefined ? '' : `; desktop ${d.toFixed(2)} ms`));
  }
  await tab.close();
}
await unthrottled.close();

// Every file a visit to the three pages fetches, once each, as a browser caches them.
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const sizes = async (file) => {
  const body = await readFile(join(siteDir, file));
  return [body.length, gzipSync(body, { level: 9 }).length];
};
console.log('Bytes a page fetches, uncompressed / gzip -9');
const fetched = new Set();
for (const id of PROGRAMS) {
  const files = (await readdir(siteDir)).filter((f) => f.startsWith(`${id}.`) || /^runtime\./.test(f));
  let raw = 0, gz = 0;
  for (const file of files) {
    const [r, g] = await sizes(file);
    raw += r; gz += g;
    fetched.add(file);
  }
  console.log(`  ${id.padEnd(9)} ${raw} / ${gz} bytes (${kb(raw)} / ${kb(gz)}): ${files.join(' ')}`);
}
let raw = 0, gz = 0;
for (const file of fetched) {
  const [r, g] = await sizes(file);
  raw += r; gz += g;
}
console.log(`  all three ${raw} / ${gz} bytes (${kb(raw)} / ${kb(gz)})`);

await browser.close();
site.close();
both.close();
