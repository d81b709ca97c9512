// Offline and installable: after one visit the service worker holds the whole site, so
// that with the network gone every page reloads and runs; the manifest names the site,
// its icons and the standalone display; the three pages share one runtime script.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSiteAndBrowser } from './suite.mjs';

const shared = servedSiteAndBrowser();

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
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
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
