// A page before its window is up: the loading note, and what the page says when the
// program cannot start (opened from disk, a file missing); a host that sends the
// WebAssembly under another type still gets a working page.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { launchChromium } from './browser.mjs';
import { serveSite } from './site_server.mjs';
import { SITE_DIR } from './suite.mjs';

// The runtime and the WebAssembly carry their content's hash in their names.
const siteFile = (pattern) => readdirSync(SITE_DIR).find((f) => pattern.test(f));

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

// The note as shown: its text, its role, and whether it takes room on the page.
const note = (page) => page.$eval('#Loading', (e) => ({
  text: e.textContent.replace(/\s+/g, ' ').trim(),
  role: e.getAttribute('role'),
  shown: e.getClientRects().length > 0,
}));

async function withSite(t, options) {
  const site = await serveSite(SITE_DIR, options);
  t.after(() => site.close());
  return site;
}

async function newPage(t) {
  const page = await browser.newPage();
  const messages = [];
  page.on('console', (m) => messages.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => messages.push(`pageerror: ${e.message}`));
  t.after(() => page.close());
  return { page, messages };
}

test('the loading note is shown from the first paint until the window is, then hidden', async (t) => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const site = await withSite(t, { hold: (path) => (path.endsWith('.wasm') ? held : undefined) });
  const { page, messages } = await newPage(t);
  await page.goto(`${site.url}zelvar.html`, { waitUntil: 'domcontentloaded' });
  assert.deepEqual(await note(page), { text: 'Loading Zelvar…', role: 'status', shown: true });
  assert.equal(await page.$('section.form-window'), null);
  release();
  await page.waitForSelector('section.form-window:not([hidden])');
  assert.equal((await note(page)).shown, false);
  assert.deepEqual(messages, []);
});

test('WebAssembly sent as application/octet-stream is compiled once downloaded', async (t) => {
  const site = await withSite(t, { types: { '.wasm': 'application/octet-stream' } });
  for (const id of ['zelvar', 'quindle2', 'quindle1']) {
    const { page, messages } = await newPage(t);
    await page.goto(`${site.url}${id}.html`);
    await page.waitForSelector('section.form-window:not([hidden])');
    await page.click('#Button1');
    assert.equal((await note(page)).shown, false);
    assert.deepEqual(messages, [], id);
  }
  const { page } = await newPage(t);
  await page.goto(`${site.url}quindle1.html`);
  await page.waitForSelector('section.form-window:not([hidden])');
  await page.click('#Button1');
  assert.equal(await page.$eval('#Edit1', (e) => e.value), '2097153');
});

test('opened from disk, the page says why it cannot start and how to open it', async (t) => {
  const { page } = await newPage(t);
  await page.goto(`file://${SITE_DIR}/quindle2.html`);
  await page.waitForSelector('#Loading.failed');
  const shown = await note(page);
  assert.equal(shown.role, 'alert');
  assert.ok(shown.shown);
  assert.match(shown.text, /^Quindle2 cannot start from a file opened on disk/);
  assert.match(shown.text, /\.\/run web/);
  assert.match(shown.text, /python3 -m http\.server/);
  assert.equal(await page.$eval('#Loading a', (a) => a.href), 'http://localhost:8000/quindle2.html');
});

test('a file missing on the server is named in the page', async (t) => {
  const runtime = siteFile(/^runtime\..*\.js$/);
  for (const [missing, reason] of [[siteFile(/^zelvar\..*\.wasm$/), '404 Not Found'], [runtime, `${runtime} was not found`]]) {
    const site = await withSite(t, { missing: [`/${missing}`] });
    const { page } = await newPage(t);
    await page.goto(`${site.url}zelvar.html`);
    await page.waitForSelector('#Loading.failed');
    assert.equal((await note(page)).text,
      `Zelvar could not be loaded (${reason}). Check the connection and reload the page.`);
  }
});

test('every file has compressed copies beside it, served as a host serves them', async (t) => {
  const files = readdirSync(SITE_DIR).filter((f) => !/\.(br|gz)$/.test(f) && !f.startsWith('.'));
  for (const file of files) {
    const bytes = readFileSync(join(SITE_DIR, file));
    assert.ok(brotliDecompressSync(readFileSync(join(SITE_DIR, `${file}.br`))).equals(bytes), `${file}.br`);
    assert.ok(gunzipSync(readFileSync(join(SITE_DIR, `${file}.gz`))).equals(bytes), `${file}.gz`);
  }
  const site = await withSite(t);
  const { page, messages } = await newPage(t);
  // Chromium asks for br over HTTPS only, so either copy may be the one sent here.
  const encodings = {};
  page.on('response', (r) => { encodings[new URL(r.url()).pathname] = r.headers()['content-encoding']; });
  await page.goto(`${site.url}quindle1.html`);
  await page.waitForSelector('section.form-window:not([hidden])');
  await page.click('#Button1');
  assert.equal(await page.$eval('#Edit1', (e) => e.value), '2097153');
  const wasm = Object.keys(encodings).find((p) => p.endsWith('.wasm'));
  for (const path of ['/quindle1.html', wasm]) assert.match(encodings[path] ?? '', /^(br|gzip)$/, path);
  assert.deepEqual(messages, []);
});
