// The browser build, played in Debian's Chromium through the DevTools protocol:
//   node tests/web/page.test.mjs [BUILD_WEB] [NATIVE_GAME]
// The start scene and the main screen render, level 0:0 is played by touch along its recorded
// solution and won, the progress survives a reload, the page's replay of recorded solutions ends
// as the native game's does, and nothing is written to the console as an error. Screenshots go to
// BUILD_WEB/shots/; the figures (download size, first frame, frame time) are printed at the end.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const buildWeb = path.resolve(process.argv[2] || path.join(root, 'build-web'));
const nativeGame = path.resolve(process.argv[3] || path.join(root, 'build', 'huefall'));
const shots = path.join(buildWeb, 'shots');
const replayLevels = (process.env.HUEFALL_WEB_REPLAYS || '0:0-9,1:0-9,2:0-9,3:0-9')
  .split(',').flatMap((item) => {
    const [episode, range] = item.split(':');
    const [from, to] = range.split('-').map(Number);
    return Array.from({ length: (to ?? from) - from + 1 }, (_, i) => `${episode}:${from + i}`);
  });
fs.mkdirSync(shots, { recursive: true });

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('No chromium on PATH: install Debian\'s chromium (scripts/install-deps --web) or set CHROMIUM.');
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'web', 'serve.py'), buildWeb, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(chunk));
      if (m) resolve({ server, origin: `http://127.0.0.1:${m[1]}` });
    });
    server.on('exit', (code) => reject(new Error(`The page server stopped (${code}).`)));
  });
}

async function waitFor(page, test, limitMs, what) {
  const end = Date.now() + limitMs;
  for (;;) {
    const value = await page.evaluate(test);
    if (value) return value;
    if (Date.now() > end) throw new Error(`Waited ${limitMs / 1000} s for ${what}.`);
    await sleep(100);
  }
}

const state = (page) => page.evaluate(() => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])));

// The centre of a button, in the page's pixels; null when it is not showing.
async function where(page, name) {
  return page.evaluate((button) => {
    const answer = Module.ccall('huefall_web_where', 'string', ['string'], [button]);
    if (!answer) return null;
    const [fx, fy] = answer.split(',').map(Number);
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left + fx * r.width, y: r.top + fy * r.height };
  }, name);
}

async function touch(session, type, point) {
  const touchPoints = type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await session.send('Input.dispatchTouchEvent', { type, touchPoints });
}

async function tap(session, point) {
  await touch(session, 'touchStart', point);
  await sleep(60);
  await touch(session, 'touchEnd', point);
}

// World units (x from -3 to 3, y from -5 to 5) to the page's pixels over the canvas.
async function worldToPage(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + ((x + 3) / 6) * r.width, y: r.top + ((5 - y) / 10) * r.height };
}

async function openGame(browser, origin, query, errors) {
  const page = await browser.newPage();
  await page.setViewport({ width: 480, height: 800, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
  const started = Date.now();
  await page.goto(`${origin}/${query}`);
  await waitFor(page, () => window.huefallReady || window.huefallProblem, 60000, 'the game to start');
  const problem = await page.evaluate(() => window.huefallProblem);
  if (problem) throw new Error(`The page says: ${problem}`);
  return { page, started };
}

// Taps Play until a level opens (the walk-through's guide takes the first taps).
async function playNext(page, session) {
  for (let attempt = 0; attempt < 25; attempt += 1) {
    const s = await state(page);
    if (s.level) return s.level;
    const play = await where(page, 'PlayButton');
    await tap(session, play || { x: 240, y: 700 });
    await sleep(700);
  }
  throw new Error('Play opened no level.');
}

async function playRecordedStroke(page, session, level) {
  const recording = JSON.parse(fs.readFileSync(path.join(root, 'assets', 'solutions', `${level.replace(':', '-')}.json`), 'utf8'));
  const first = recording.events[0].frame;
  const start = Date.now();
  const kinds = { down: 'touchStart', move: 'touchMove', up: 'touchEnd' };
  for (const event of recording.events) {
    const due = start + ((event.frame - first) * 1000) / 60;
    if (due > Date.now()) await sleep(due - Date.now());
    await touch(session, kinds[event.type], await worldToPage(page, event.x, event.y));
  }
}

function nativeOutcome(level) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'huefall-native-'));
  try {
    const file = path.join(root, 'assets', 'solutions', `${level.replace(':', '-')}.json`);
    let out = '';
    try {
      out = execFileSync(nativeGame, ['--replay', file, '--headless', '--data-dir', dataDir], { encoding: 'utf8' });
    } catch (e) {
      out = String(e.stdout || '');
    }
    return out.split('\n').find((line) => /^\d+:\d+ (won|lost)/.test(line)) || out.trim();
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

function downloadSize() {
  let raw = 0, packed = 0;
  for (const name of ['index.html', 'page.js', 'page.css', 'huefall.js', 'huefall.wasm', 'huefall.data']) {
    const bytes = fs.readFileSync(path.join(buildWeb, name));
    raw += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, packed };
}

async function main() {
  const { server, origin } = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefall-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium will not start as root otherwise
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
  const errors = [];
  const figures = {};
  try {
    // A first visit: the start scene with the terms, then the main screen.
    const first = await openGame(browser, origin, '', errors);
    const page = first.page;
    const session = await page.createCDPSession();
    await waitFor(page, () => (Module.huefallFrameMs || []).length > 0, 20000, 'the first frame');
    figures.firstFrameMs = Date.now() - first.started;
    await waitFor(page, () => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])).terms, 20000, 'the terms');
    await sleep(500);
    await page.screenshot({ path: path.join(shots, 'start.png') });
    check(true, 'the start scene shows the terms');
    await tap(session, await where(page, 'Agree'));
    await waitFor(page, () => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])).mainScreen, 30000, 'the main screen');
    await sleep(1500);
    await page.screenshot({ path: path.join(shots, 'main.png') });
    check(true, 'the main screen opens after the terms');

    // Level 0:0, drawn with the finger along its recorded solution.
    const level = await playNext(page, session);
    check(level === '0:0', `Play opens level 0:0 (${level})`);
    await playRecordedStroke(page, session, '0:0');
    const outcome = await waitFor(page, () => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])).outcome, 120000, 'the level to end');
    await sleep(1500);
    await page.screenshot({ path: path.join(shots, 'won.png') });
    check(outcome === 'won', `level 0:0 played by touch is ${outcome}`);
    const frames = await page.evaluate(() => Module.huefallFrameMs.slice().sort((a, b) => a - b));
    figures.pageFrameMedianMs = frames[Math.floor(frames.length / 2)];
    figures.pageFrameP99Ms = frames[Math.floor(frames.length * 0.99)];
    await waitFor(page, () => (Module.huefallSaves || 0) > 0, 10000, 'the store to reach IndexedDB');

    // The progress is kept: after a reload the terms are not asked again and Play opens 0:1.
    await page.reload();
    await waitFor(page, () => window.huefallReady, 60000, 'the game to start again');
    await waitFor(page, () => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])).mainScreen, 30000, 'the main screen after the reload');
    const again = await state(page);
    check(!again.terms, 'after a reload the terms are not asked again');
    const next = await playNext(page, session);
    check(next === '0:1', `after a reload Play opens the next level, 0:1 (${next})`);
    await page.close();

    // Recorded solutions replayed by the page end as the native game's do.
    for (const id of replayLevels) {
      const run = await openGame(browser, origin, `?replay=${id}`, errors);
      const status = await waitFor(run.page, () => window.huefallExit !== undefined && String(window.huefallExit), 120000, `the replay of ${id}`);
      const line = await run.page.evaluate(() => window.huefallOutput.find((l) => /^\d+:\d+ (won|lost)/.test(l)) || '');
      const expected = nativeOutcome(id);
      check(line === expected, `replay of ${id} in the page: "${line}" (exit ${status}), native: "${expected}"`);
      await run.page.close();
    }
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  check(errors.length === 0, `nothing written to the console as an error${errors.length ? ': ' + errors.slice(0, 5).join(' | ') : ''}`);
  const size = downloadSize();
  figures.downloadMB = +(size.raw / 1e6).toFixed(2);
  figures.downloadGzipMB = +(size.packed / 1e6).toFixed(2);
  console.log(`figures ${JSON.stringify(figures)}`);
  check(size.packed < 15e6, `the download is under 15 MB compressed (${figures.downloadGzipMB} MB)`);
  if (failures) {
    console.log(`${failures} check(s) failed.`);
    process.exit(1);
  }
}

main().catch((error) => {
  console.error(String(error && error.stack || error));
  process.exit(1);
});
