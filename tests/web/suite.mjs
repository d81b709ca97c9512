// What most browser test files share: the built site served on a free port and one
// headless Chromium, started before the file's tests and closed after them.
import { after, before } from 'node:test';
import { launchChromium } from './browser.mjs';
import { serveSite } from './site_server.mjs';

export const SITE_DIR = process.env.EXPLORERS_SITE_DIR ?? new URL('../../build/site', import.meta.url).pathname;

// Returns an object whose `site` and `browser` are there once the tests run.
export function servedSiteAndBrowser(dir = SITE_DIR) {
  const shared = {};
  before(async () => {
    shared.site = await serveSite(dir);
    shared.browser = await launchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    shared.site?.close();
  });
  return shared;
}
