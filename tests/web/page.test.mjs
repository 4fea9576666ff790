// The browser build, played in Debian's Chromium through the DevTools protocol:
//   node tests/web/page.test.mjs [BUILD_WEB] [NATIVE_GAME] [HUEFALL_SERVER]
// The start scene and the main screen render, level 0:0 is played by touch along its recorded
// solution and won, the progress survives a reload, the page's replay of recorded solutions ends
// as the native game's does, and nothing is written to the console as an error. Screenshots go to
// BUILD_WEB/shots/; the figures (download size, first frame, frame time) are printed at the end.
// Then the page is opened from a real huefall-server (--web BUILD_WEB, SQLite in a temporary
// folder): level 0:0 won there sends its events once each, applies the operator's remote
// configuration and puts the signed-in install on the board.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { findChromium } from './chromium.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const buildWeb = path.resolve(process.argv[2] || path.join(root, 'build-web'));
const nativeGame = path.resolve(process.argv[3] || path.join(root, 'build', 'huefall'));
const gameServer = path.resolve(process.argv[4] || path.join(root, 'build', 'server', 'huefall-server'));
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

// A huefall-server of its own: SQLite in `folder`, a free port, the operator's password set, the page served.
function startGameServer(folder, port = 0) {
  const password = 'the page test operator';
  const hash = execFileSync(gameServer, ['--hash-password'], { input: `${password}\n`, encoding: 'utf8' }).trim();
  const settings = path.join(folder, 'settings.json');
  fs.writeFileSync(settings, JSON.stringify({ operatorPasswordHash: hash }));
  return new Promise((resolve, reject) => {
    const server = spawn(gameServer, ['--settings', settings, '--data', folder, '--port', String(port), '--web', buildWeb],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (chunk) => {
      const m = /listening on 127\.0\.0\.1:(\d+)/.exec(String(chunk));
      if (m) resolve({ server, port: Number(m[1]), origin: `http://127.0.0.1:${m[1]}`, password, database: path.join(folder, 'huefall-server.sqlite3') });
    });
    server.on('exit', (code) => reject(new Error(`huefall-server stopped (${code}).`)));
  });
}

// The operator's API, signed in once.
async function operator(origin, password) {
  const login = await fetch(`${origin}/v1/operator/login`, {
    method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ user: 'operator', password }),
  });
  if (login.status !== 200) throw new Error(`The operator's login answered ${login.status}.`);
  const { csrf } = await login.json();
  const cookie = login.headers.get('set-cookie').split(';')[0];
  return async (method, route, body) => {
    const answer = await fetch(`${origin}${route}`, {
      method, headers: { 'Content-Type': 'application/json', Cookie: cookie, 'X-CSRF-Token': csrf },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    return { status: answer.status, body: await answer.json() };
  };
}

function query(database, sql) {
  const out = execFileSync('sqlite3', ['-json', database, sql], { encoding: 'utf8' }).trim();
  return out ? JSON.parse(out) : [];
}

// The page's own analytics table, copied out of its file system.
async function pageEvents(page, folder) {
  const files = await page.evaluate(() => ['', '-wal'].map((end) => {
    const name = `/data/analytics.sqlite3${end}`;
    return FS.analyzePath(name).exists ? Array.from(FS.readFile(name)) : null;
  }));
  const copy = path.join(folder, 'page-analytics.sqlite3');
  for (const [i, end] of ['', '-wal'].entries()) {
    fs.rmSync(copy + end, { force: true });
    if (files[i]) fs.writeFileSync(copy + end, Buffer.from(files[i]));
  }
  return query(copy, 'select id, service, name, sent from analytics_events order by service, id');
}

const stopped = (child) => new Promise((resolve) => { child.once('exit', resolve); child.kill(); });

// Waits until the page has marked every event it kept as sent and the server holds as many; then
// compares them, event by event.
async function checkDelivered(page, folder, database, installId, when) {
  let kept = [], stored = [];
  const end = Date.now() + 30000;
  do {
    await sleep(500);
    kept = await pageEvents(page, folder);
    stored = query(database, `select service, client_id as id, name from events where install_id = '${installId.replace(/'/g, "''")}'`);
  } while ((kept.some((row) => !row.sent) || stored.length < kept.length) && Date.now() < end);
  const keys = (rows) => rows.map((row) => `${row.service}/${row.id}/${row.name}`).sort();
  check(kept.length > 0 && kept.every((row) => row.sent), `${when}: the page's ${kept.length} events are all marked sent`);
  check(JSON.stringify(keys(stored)) === JSON.stringify(keys(kept)),
    `${when}: the server holds each of them once (${stored.length} stored, ${new Set(keys(stored)).size} different)`);
  return kept.length;
}

async function playAgainstServer(browser, errors) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'huefall-page-server-'));
  let { server, port, origin, password, database } = await startGameServer(folder);
  try {
    const op = await operator(origin, password);
    const set = await op('PUT', '/v1/operator/config/display_Ad_Level_Interleave', { value: '5' });
    check(set.status === 200, `the operator sets display_Ad_Level_Interleave to 5 (${set.status})`);

    const { page } = await openGame(browser, origin, 'play/', errors);
    const session = await page.createCDPSession();
    check(await page.evaluate(() => window.huefallServer) === `${origin}/`, 'the page served by huefall-server plays against it');
    await waitFor(page, () => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])).terms, 20000, 'the terms');
    await tap(session, await where(page, 'Agree'));
    await waitFor(page, () => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])).mainScreen, 30000, 'the main screen');
    const configured = await waitFor(page, () => {
      const s = JSON.parse(Module.ccall('huefall_web_state', 'string', [], []));
      return s.displayAdLevelInterleave === 5 && s.signedIn && s;
    }, 20000, 'the remote configuration and the sign-in').catch(() => null);
    check(configured !== null, 'the page signed in and applied the operator\'s value (display_Ad_Level_Interleave 5)');

    const level = await playNext(page, session);
    check(level === '0:0', `Play opens level 0:0 from the server (${level})`);
    await playRecordedStroke(page, session, '0:0');
    const outcome = await waitFor(page, () => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])).outcome, 120000, 'the level to end');
    check(outcome === 'won', `level 0:0 played by touch from the server is ${outcome}`);
    await sleep(1500);
    await page.screenshot({ path: path.join(shots, 'server-won.png') });

    // Every event the page kept arrives once: all marked sent there, each stored once on the server.
    const installId = (await state(page)).installId;
    const before = await checkDelivered(page, folder, database, installId, 'after 0:0');
    // The catalogue counts episodes and levels from 1.
    const names = query(database, `select name from events where install_id = '${installId}'`).map((row) => row.name);
    check(names.includes('Episode_1_levelStart_1') && names.includes('Episode_1_levelFinish_1'), 'level 0:0\'s start and finish are among them');

    // The won level's score is on the server's board under the page's install, and back in the page.
    const board = await op('GET', '/v1/operator/leaderboards/HFlb_total_level01');
    const entry = (board.body.entries || []).find((e) => e.installId === installId);
    check(entry !== undefined && entry.score >= 1, `the board holds the page's score (${JSON.stringify(entry)})`);
    const seen = await waitFor(page, () => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])).levelsBoard, 10000, 'the board in the page').catch(() => null);
    check(seen && seen.me && seen.me.score === entry?.score, `the page has the server's board with its own rank (${JSON.stringify(seen && seen.me)})`);

    // With the server away the page keeps what it logs and tries again later; once the server is
    // back, everything arrives, still once each. The browser itself logs the refused connections.
    await stopped(server);
    const quiet = errors.length;
    await tap(session, await where(page, 'Next'));
    await waitFor(page, () => JSON.parse(Module.ccall('huefall_web_state', 'string', [], [])).level === '0:1', 20000, 'level 0:1');
    await sleep(3000);
    const waiting = (await pageEvents(page, folder)).filter((row) => !row.sent).length;
    check(waiting > 0, `with the server away the page keeps its ${waiting} new events unsent`);
    ({ server } = await startGameServer(folder, port));
    const after = await checkDelivered(page, folder, database, installId, 'after the server came back');
    check(after > before, `the events of the outage arrived too (${after - before})`);
    const refused = errors.splice(quiet).filter((line) => !/ERR_CONNECTION_REFUSED/.test(line));
    errors.push(...refused);
    await page.close();
  } finally {
    server.kill();
    fs.rmSync(folder, { recursive: true, force: true });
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
    check(!(await page.evaluate(() => window.huefallServer)), 'served by a plain file server the page plays on its own');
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

    await playAgainstServer(browser, errors);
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
