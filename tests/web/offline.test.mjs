// Offline and installable: after one visit the service worker holds the whole site, so
// that with the network gone every page reloads and runs, yet it fetches the rest of the
// site only after the page's own files; two copies of the site on one host keep their own
// offline copies. The manifest names the site, its icons and the standalone display; the
// three pages share one runtime script.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite } from './site_server.mjs';
import { SITE_DIR, servedSiteAndBrowser } from './suite.mjs';

const shared = servedSiteAndBrowser();

// Once the page has said that the service worker keeps every file of the site.
const offlineReady = (page) => page.waitForFunction(() => document.documentElement.dataset.offline === 'ready');

async function goOffline(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
}

// Each program, the button a run needs, and a result that shows the run happened.
const RUNS = [
  ['zelvar', 'Button1', (page) => page.$eval('#Memo1', (e) => e.value.split('\n').length), 25],
  ['quindle2', 'Button2', (page) => page.$eval('#EditN', (e) => e.value), '42'],
  ['quindle1', 'Button1', (page) => page.$eval('#Edit1', (e) => e.value), '2097153'],
];

test('after one visit every page reloads and runs with the network gone', async () => {
  const page = await shared.browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${shared.site.url}index.html`);
  await offlineReady(page);
  await goOffline(page);
  for (const [id, button, result, expected] of RUNS) {
    await page.goto(`${shared.site.url}${id}.html`);
    await page.reload();
    await page.waitForSelector('section.form-window:not([hidden])');
    await page.click(`#${button}`);
    assert.equal(await result(page), expected, id);
  }
  await page.goto(shared.site.url);
  assert.equal(await page.$$eval('li a', (as) => as.length), 3, 'the index too');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the manifest: name, an icon per program, standalone; one runtime for the three pages', async () => {
  const page = await shared.browser.newPage();
  await page.goto(`${shared.site.url}zelvar.html`);
  const manifest = await page.evaluate(async () => {
    const href = document.querySelector('link[rel=manifest]').href;
    return (await fetch(href)).json();
  });
  assert.equal(manifest.name, 'Floating-point explorers');
  assert.equal(manifest.display, 'standalone');
  assert.deepEqual(manifest.icons.map((i) => i.src), ['zelvar.svg', 'quindle2.svg', 'quindle1.svg']);
  const scripts = [];
  for (const [id] of RUNS) {
    await page.goto(`${shared.site.url}${id}.html`);
    scripts.push(await page.$eval('script[src]', (s) => s.getAttribute('src')));
  }
  assert.equal(new Set(scripts).size, 1, scripts.join(' '));
  assert.match(scripts[0], /^runtime\.[0-9a-f]{12}\.js$/);
  await page.close();
});

test('a first visit gets its own page\'s files before the worker fetches the rest of the site', async (t) => {
  const served = [];
  const site = await serveSite(SITE_DIR, { served });
  t.after(() => site.close());
  const page = await shared.browser.newPage();
  t.after(() => page.close());
  await page.goto(`${site.url}quindle2.html`);
  await offlineReady(page);
  const own = served.findIndex((path) => /^\/quindle2\.[0-9a-f]{12}\.wasm$/.test(path));
  const others = served.map((path, i) => [path, i]).filter(([path]) => /^\/(zelvar|quindle1)\./.test(path));
  assert.ok(own >= 0, served.join(' '));
  for (const id of ['zelvar', 'quindle1']) {
    assert.ok(others.some(([path]) => path.startsWith(`/${id}.`) && path.endsWith('.wasm')), served.join(' '));
  }
  for (const [path, i] of others) assert.ok(i > own, `${path} was sent before the page's own WebAssembly`);
});

test('two copies of the site under two paths of one host keep their own offline copies', async (t) => {
  const root = await mkdtemp(join(tmpdir(), 'explorers-two-sites-'));
  t.after(() => rm(root, { recursive: true, force: true }));
  await cp(SITE_DIR, join(root, 'a'), { recursive: true });
  await cp(SITE_DIR, join(root, 'b'), { recursive: true });
  const site = await serveSite(root);
  t.after(() => site.close());
  const page = await shared.browser.newPage();
  t.after(() => page.close());
  for (const copy of ['a', 'b']) {
    await page.goto(`${site.url}${copy}/index.html`);
    await offlineReady(page);
  }
  const keys = await page.evaluate(() => caches.keys());
  assert.deepEqual(keys.map((k) => k.split(' ')[1]).sort(), [`${site.url}a/`, `${site.url}b/`]);
  await goOffline(page);
  await page.goto(`${site.url}a/zelvar.html`);
  await page.waitForSelector('section.form-window:not([hidden])');
  await page.click('#Button1');
  assert.equal(await page.$eval('#Memo1', (e) => e.value.split('\n').length), 25);
});
