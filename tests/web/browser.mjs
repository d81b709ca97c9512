// Debian's Chromium, headless, driven by puppeteer-core; and a program's page opened in it.
import puppeteer from 'puppeteer-core';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

// On a closed network (CI) Chromium must not try to reach anything of its own; as root it
// needs --no-sandbox. A fresh profile each time, so no state carries over.
export async function launchChromium({ lang = 'en-US', args = [] } = {}) {
  const profile = await mkdtemp(join(tmpdir(), 'explorers-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox', '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, `--lang=${lang}`, `--accept-lang=${lang}`, ...args,
    ],
    env: { ...process.env, LANGUAGE: lang.replace('-', '_'), LANG: `${lang.replace('-', '_')}.UTF-8` },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens a program's page and waits until its window is shown. Every message the page
// writes to the console, and every uncaught error, is collected: a test expects none.
export async function openProgram(browser, siteUrl, id) {
  const page = await browser.newPage();
  const console = [];
  page.on('console', (message) => console.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => console.push(`pageerror: ${error.message}`));
  await page.goto(new URL(`${id}.html`, siteUrl).href);
  await page.waitForSelector('section.form-window:not([hidden])');
  return { page, console };
}
