// A picture of a running dashboard, for the README:
//   node tests/web/dashboard-shot.mjs URL PASSWORD_FILE OUT.png [PAGE]
// Signs in as the operator in Debian's Chromium and saves the page (default index.html).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { findChromium } from './chromium.mjs';

const [url, passwordFile, out, file = 'index.html'] = process.argv.slice(2);
if (!url || !passwordFile || !out) {
  console.error('usage: node tests/web/dashboard-shot.mjs URL PASSWORD_FILE OUT.png [PAGE]');
  process.exit(2);
}
const chromium = findChromium();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefall-chromium-'));
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1320, height: 1040 });
  await page.goto(`${url}/v1/operator/dashboard/login.html`, { waitUntil: 'networkidle0' });
  await page.type('input[name="password"]', fs.readFileSync(passwordFile, 'utf8').trim());
  await Promise.all([page.waitForNavigation({ waitUntil: 'networkidle0' }), page.click('button[type="submit"]')]);
  await page.goto(`${url}/v1/operator/dashboard/${file}`, { waitUntil: 'networkidle0' });
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await page.screenshot({ path: out });  // the top of the page: what a newcomer sees first
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
