// The operator's dashboard in Debian's Chromium through the DevTools protocol:
//   node tests/web/dashboard.test.mjs [BUILD] [SHOTS]
// A real huefall-server (SQLite in a temporary folder, a free port on 127.0.0.1) gets a small data
// set from the real game's headless autoplay (players who win, lose and quit, in an experiment).
// Signed out, no page and no figure is given; another site's page cannot change anything; signed
// in, every page shows the numbers the API answers, the forms change what they say (a value the
// game then fetches, an arm stopped, a board entry removed, a creative uploaded), and each page is
// saved as a PNG in SHOTS (default BUILD/dashboard-shots).
import { spawn, spawnSync, execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { findChromium } from './chromium.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const build = path.resolve(process.argv[2] || path.join(root, 'build'));
const shots = path.resolve(process.argv[3] || path.join(build, 'dashboard-shots'));
const serverProgram = path.join(build, 'server', 'huefall-server');
const game = path.join(build, 'huefall');
const levelcheck = path.join(build, 'huefall-levelcheck');
const BOARD = 'HFlb_total_level01';
fs.mkdirSync(shots, { recursive: true });

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
}

// A small PNG of one colour, as a creative's picture.
function png(width, height) {
  const table = Array.from({ length: 256 }, (_, n) => { let c = n; for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1; return c >>> 0; });
  const crc = (bytes) => { let c = 0xffffffff; for (const b of bytes) c = table[(c ^ b) & 0xff] ^ (c >>> 8); return (c ^ 0xffffffff) >>> 0; };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type), data]);
    const out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(data.length, 0); body.copy(out, 4); out.writeUInt32BE(crc(body), body.length + 4);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0); header.writeUInt32BE(height, 4); header.set([8, 2, 0, 0, 0], 8);
  const row = Buffer.concat([Buffer.from([0]), Buffer.alloc(width * 3, Buffer.from([230, 120, 40]))]);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(Array(height).fill(row)))), chunk('IEND', Buffer.alloc(0))]);
}

function startServer(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn(serverProgram, ['--settings', path.join(dir, 'settings.json'), '--data', dir, '--port', '0',
      '--solutions', path.join(dir, 'solutions.jsonl')], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (chunk) => {
      const m = /listening on 127\.0\.0\.1:(\d+)/.exec(String(chunk));
      if (m) resolve({ server, origin: `http://127.0.0.1:${m[1]}` });
    });
    server.on('exit', (code) => reject(new Error(`huefall-server stopped (${code}).`)));
  });
}

// A player of the real game: its own data dir, the next `levels` levels, the last one as `style`.
function play(origin, dir, levels, style, seed) {
  const run = spawnSync(game, ['--headless', '--accept-terms', '--play-next', String(levels), '--play-as', style, '--seed', String(seed),
    '--server', origin, '--data-dir', dir], { encoding: 'utf8' });
  const lines = run.stdout.trim().split('\n').filter(Boolean);
  if (lines.length !== levels || run.status !== 0) throw new Error(`A simulated player stopped early: ${run.stderr}`);
  return lines.map((line) => JSON.parse(line));
}

// The operator's API from Node, with the session's cookie and CSRF token.
class Operator {
  constructor(origin) { this.origin = origin; }
  async login(password) {
    const answer = await fetch(`${this.origin}/v1/operator/login`, { method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ user: 'operator', password }) });
    this.cookie = answer.headers.get('set-cookie').split(';')[0];
    this.csrf = (await answer.json()).csrf;
  }
  async send(method, route, body, extra = {}) {
    const headers = { Cookie: this.cookie, 'X-CSRF-Token': this.csrf, ...extra };
    if (body !== undefined) headers['Content-Type'] = 'application/json';
    const answer = await fetch(`${this.origin}${route}`, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
    return { status: answer.status, body: await answer.json().catch(() => null) };
  }
  async get(route) { return (await this.send('GET', route)).body; }
}

const PAGES = ['index.html', 'players.html', 'ads.html', 'experiments.html', 'config.html', 'boards.html', 'creatives.html'];
const API_GETS = ['/v1/operator/figures/levels', '/v1/operator/figures/curve', '/v1/operator/figures/audience', '/v1/operator/figures/ads',
  '/v1/operator/figures/players', '/v1/operator/figures/experiments/1', '/v1/operator/config', '/v1/operator/experiments',
  `/v1/operator/leaderboards/${BOARD}`, '/v1/operator/creatives', '/v1/operator/charts/curve.svg', '/v1/operator/charts/funnel.svg',
  '/v1/operator/charts/days.svg'];

async function loggedOut(origin, browser) {
  for (const file of PAGES) {
    const answer = await fetch(`${origin}/v1/operator/dashboard/${file}`, { redirect: 'manual' });
    const body = await answer.text();
    check(answer.status === 302 && answer.headers.get('location').endsWith('/login.html') && !body.includes('<script'),
      `signed out, ${file} is a redirect to the sign-in page (${answer.status})`);
  }
  const statuses = await Promise.all(API_GETS.map(async (route) => (await fetch(`${origin}${route}`)).status));
  check(statuses.every((s) => s === 401), `signed out, every figure route answers 401 (${statuses.join(' ')})`);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`${origin}/dashboard/`, { waitUntil: 'networkidle0' });
  check(page.url().endsWith('/login.html') && (await page.$('table')) === null, `signed out, the browser lands on the sign-in page (${page.url()})`);
  await page.screenshot({ path: path.join(shots, 'login.png') });
  await context.close();
}

// Another site's page (localhost is another site than 127.0.0.1) tries to change things.
async function crossSite(origin, browserPage, operator) {
  const target = `${origin}/v1/operator/config/MinAdPlayinglevel`;
  const before = (await operator.get('/v1/operator/config')).keys.find((k) => k.key === 'MinAdPlayinglevel').value;
  const evil = http.createServer((req, res) => {
    res.setHeader('Content-Type', 'text/html');
    res.end(`<!doctype html><form id="f" method="POST" action="${origin}/v1/operator/logout"></form><script>
      fetch(${JSON.stringify(target)}, { method: 'PUT', credentials: 'include', headers: { 'Content-Type': 'text/plain' }, body: '{"value":"99"}' })
        .catch(() => {}).finally(() => { document.title = 'sent'; document.getElementById('f').submit(); });</script>`);
  });
  await new Promise((resolve) => evil.listen(0, '127.0.0.1', resolve));
  const evilOrigin = `http://localhost:${evil.address().port}`;
  await browserPage.goto(`${evilOrigin}/`, { waitUntil: 'networkidle0' }).catch(() => {});
  await new Promise((resolve) => setTimeout(resolve, 500));
  evil.close();
  const config = await operator.get('/v1/operator/config');
  const key = config.keys.find((k) => k.key === 'MinAdPlayinglevel');
  check(key.value === before, `another site's page changed no value (MinAdPlayinglevel is ${key.value}, as before)`);
  const session = await browserPage.evaluate(async (o) => (await fetch(`${o}/v1/operator/session`)).status, origin).catch(() => 0);
  check(session === 0 || session === 200, 'another site\'s form did not sign the operator out');
  // Even with the session's own cookie and token, a browser's cross-site request is refused.
  const forged = await operator.send('PUT', '/v1/operator/config/MinAdPlayinglevel', { value: '98' }, { Origin: evilOrigin });
  const fetchSite = await operator.send('PUT', '/v1/operator/config/MinAdPlayinglevel', { value: '98' }, { 'Sec-Fetch-Site': 'cross-site' });
  const noToken = await operator.send('PUT', '/v1/operator/config/MinAdPlayinglevel', { value: '98' }, { 'X-CSRF-Token': 'x' });
  check(forged.status === 403 && forged.body.error === 'bad_origin', `a foreign Origin is refused (${forged.status} ${forged.body?.error})`);
  check(fetchSite.status === 403 && fetchSite.body.error === 'bad_origin', `Sec-Fetch-Site cross-site is refused (${fetchSite.status})`);
  check(noToken.status === 403 && noToken.body.error === 'bad_csrf', `a wrong CSRF token is refused (${noToken.status})`);
  const login = await fetch(`${origin}/v1/operator/login`, { method: 'POST', headers: { 'Content-Type': 'application/json', Origin: evilOrigin },
    body: JSON.stringify({ user: 'operator', password: 'whatever' }) });
  check(login.status === 403, `a sign-in posted from another site is refused (${login.status})`);
}

async function open(page, origin, file) {
  await page.goto(`${origin}/v1/operator/dashboard/${file}`, { waitUntil: 'networkidle0' });
  await page.waitForSelector('body[data-ready="true"]', { timeout: 15000 });
  const problem = await page.$eval('main .error', (e) => e.textContent).catch(() => '');
  check(problem === '', `${file} opens without a problem${problem ? `: ${problem}` : ''}`);
}

async function shoot(page, name) {
  await page.screenshot({ path: path.join(shots, `${name}.png`), fullPage: true });
}

const cells = (page, rowSelector) => page.$$eval(rowSelector, (rows) => rows.map((row) => ({
  key: Object.values(row.dataset)[0],
  fields: Object.fromEntries([...row.querySelectorAll('td[data-field]')].map((td) => [td.dataset.field, td.textContent])),
})));

async function levelsPage(page, origin, operator) {
  await open(page, origin, 'index.html');
  const api = (await operator.get('/v1/operator/figures/levels')).levels;
  const rows = await cells(page, 'tr[data-level]');
  let matched = 0;
  for (const level of api) {
    const row = rows.find((r) => r.key === `${level.episode - 1}:${level.level - 1}`);
    if (row && +row.fields.starts === level.levelStart && +row.fields.wins === level.levelFinish && +row.fields.losses === level.levelFailed &&
        +row.fields.quits === level.levelQuit && +row.fields.players === level.players) matched += 1;
  }
  check(api.length > 0 && matched === api.length, `the levels page shows the API's starts, wins, losses, quits and players (${matched}/${api.length})`);
  const medians = ['medianSecondsLeft', 'medianLines', 'medianBoosters'];
  const shown = (value) => (value === null ? '–' : String(value));
  const sameMedians = api.filter((level) => {
    const row = rows.find((r) => r.key === `${level.episode - 1}:${level.level - 1}`);
    return row && medians.every((m) => row.fields[m] === shown(level[m]));
  });
  check(api.some((l) => l.ends > 0 && l.medianSecondsLeft !== null) && sameMedians.length === api.length,
    `the levels page shows the API's median time left, lines and boosters from the players' level ends (${sameMedians.length}/${api.length})`);
  const solution = rows.find((r) => r.key === '0:0');
  check(solution && solution.fields.solutionTime !== '–', `level 0:0 shows its recorded solution's time left (${solution?.fields.solutionTime})`);
  const charts = await page.$$eval('img.chart', (images) => images.map((i) => i.complete && i.naturalWidth > 100));
  check(charts.length === 2 && charts.every(Boolean), 'the curve and the funnel are drawn');
  await shoot(page, 'levels');
}

async function playersPage(page, origin, operator) {
  await open(page, origin, 'players.html');
  const audience = await operator.get('/v1/operator/figures/audience');
  const installs = await page.$eval('[data-field="installs"] .value', (e) => e.textContent);
  check(+installs === audience.installs && audience.installs > 0, `the players page shows ${installs} installs, as the API (${audience.installs})`);
  const today = audience.days[audience.days.length - 1];
  const row = (await cells(page, 'tr[data-day]')).find((r) => r.key === today.day);
  check(row && +row.fields.activeInstalls === today.activeInstalls && +row.fields.sessions === today.sessions && +row.fields.newInstalls === today.newInstalls,
    `today's new and active installs and sessions match the API (${JSON.stringify(row?.fields)})`);
  const gold = await page.$eval('[data-field="goldEarned"] .value', (e) => e.textContent);
  check(+gold === audience.gold.earned && audience.gold.earned > 0, `the players page shows ${gold} gold earned, as the API (${audience.gold.earned})`);
  const countries = await cells(page, '#countries tr[data-country]');
  const byCountry = Object.entries(audience.countries);
  check(byCountry.length > 0 && countries.length === byCountry.length && byCountry.every(([c, n]) => countries.some((r) => r.key === c && +r.fields.sessions === n)),
    `the players page shows the API's sessions by country (${JSON.stringify(audience.countries)})`);
  await shoot(page, 'players');
}

async function adsPage(page, origin, operator) {
  await open(page, origin, 'ads.html');
  const ads = await operator.get('/v1/operator/figures/ads');
  const rows = await cells(page, '#networks tr[data-slot]');
  const same = ads.networks.every((n) => {
    const row = rows.find((r) => r.key === `${n.network}:${n.slot}`);
    return row && ['requests', 'fills', 'shows', 'completions', 'failures', 'clicks'].every((s) => +row.fields[s] === n[s]);
  });
  check(ads.networks.length > 0 && same, `the advertisements page shows the API's figures for ${ads.networks.length} network slots`);
  await shoot(page, 'ads');
}

async function experimentsPage(page, origin, operator) {
  await open(page, origin, 'experiments.html');
  const result = await operator.get('/v1/operator/figures/experiments/1');
  const shown = await page.$$eval('[data-experiment="rating"] .arm', (arms) => arms.map((a) => [a.dataset.arm, a.querySelector('[data-field="players"]').textContent]));
  const same = result.arms.every((arm) => shown.some(([name, players]) => name === arm.name && players === `${arm.players} players`));
  check(result.arms.reduce((n, a) => n + a.players, 0) > 0 && same, `the arms' players match the API (${JSON.stringify(shown)})`);
  await shoot(page, 'experiments');
  await page.click('[data-experiment="rating"] button[data-stop="late"]');
  await page.waitForSelector('[data-experiment="rating"] .arm.stopped[data-arm="late"]', { timeout: 5000 });
  const after = await operator.get('/v1/operator/experiments/1');
  check(after.arms.find((a) => a.name === 'late').stopped === true, 'stopping an arm on the page stops it on the server');
}

async function configPage(page, origin, operator, password, dir) {
  await open(page, origin, 'config.html');
  const input = 'tr[data-key="MinAdPlayinglevel"] input';
  const save = 'tr[data-key="MinAdPlayinglevel"] button[type="submit"]';
  await page.type(input, 'seven');
  await page.click(save);
  await page.waitForFunction(() => document.querySelector('tr[data-key="MinAdPlayinglevel"] .error').textContent !== '', { timeout: 5000 });
  const refusal = await page.$eval('tr[data-key="MinAdPlayinglevel"] .error', (e) => e.textContent);
  const unchanged = (await operator.get('/v1/operator/config')).keys.find((k) => k.key === 'MinAdPlayinglevel');
  check(unchanged.value === null && /whole number/.test(refusal), `a wrong value is refused with the reason ("${refusal}") and not stored`);
  await page.$eval(input, (e) => { e.value = ''; });
  await page.type(input, '7');
  await page.click(save);
  await page.waitForFunction(() => document.querySelector('tr[data-key="MinAdPlayinglevel"] [data-field="served"]')?.textContent === '7', { timeout: 5000 });
  await shoot(page, 'config');
  const served = (await operator.get('/v1/operator/config')).keys.find((k) => k.key === 'MinAdPlayinglevel');
  check(served.served === '7', `the value saved on the page is served (${served.served})`);
  // The real game fetches it and keeps it among its activated remote values. The fetch runs beside
  // the play and a short run may end before it is answered: a player starts again up to three times.
  const player = path.join(dir, 'player-config');
  let kept = '';
  for (let run = 0; run < 3 && kept !== '7'; run++) {
    play(origin, player, 2, 'solver', 77 + run);
    kept = execFileSync('sqlite3', [path.join(player, 'analytics.sqlite3'), "SELECT value FROM remote_config WHERE key = 'MinAdPlayinglevel'"], { encoding: 'utf8' }).trim();
  }
  check(kept === '7', `the game fetched the new value (it keeps "${kept}")`);
}

async function boardsPage(page, origin, operator) {
  await open(page, origin, 'boards.html');
  const board = await operator.get(`/v1/operator/leaderboards/${BOARD}`);
  const rows = await cells(page, 'tr[data-install]');
  check(board.entries.length > 0 && board.entries.every((e) => rows.some((r) => r.key === e.installId && +r.fields.score === e.score && +r.fields.rank === e.rank)),
    `the board shows the API's ${board.entries.length} entries`);
  await shoot(page, 'boards');
  const cheat = board.entries[0].installId;
  page.once('dialog', (dialog) => dialog.accept());
  await page.click(`button[data-remove="${cheat}"]`);
  await page.waitForFunction((id) => !document.querySelector(`tr[data-install="${id}"]`), { timeout: 5000 }, cheat);
  const after = await operator.get(`/v1/operator/leaderboards/${BOARD}`);
  check(!after.entries.some((e) => e.installId === cheat) && after.players === board.players - 1, 'a removed entry is gone from the board');
}

async function creativesPage(page, origin, operator, dir) {
  await open(page, origin, 'creatives.html');
  const file = path.join(dir, 'creative.png');
  fs.writeFileSync(file, png(320, 50));
  await page.select('#upload select[name="slot"]', 'banner');
  const chooser = await page.$('#upload input[name="picture"]');
  await chooser.uploadFile(file);
  await page.type('#upload input[name="text"]', 'Try the space theme');
  await page.type('#upload input[name="target"]', 'https://example.org/space');
  await page.click('#upload button[type="submit"]');
  await page.waitForSelector('tr[data-creative]', { timeout: 5000 });
  const creatives = (await operator.get('/v1/operator/creatives')).creatives;
  check(creatives.length === 1 && creatives[0].text === 'Try the space theme' && creatives[0].slot === 'banner', 'a creative uploaded on the page is stored');
  await page.waitForFunction(() => [...document.querySelectorAll('img.thumb')].every((i) => i.complete && i.naturalWidth === 320), { timeout: 5000 });
  await shoot(page, 'creatives');
  const bad = await operator.send('POST', '/v1/operator/creatives', { slot: 'banner', picture: Buffer.from('not a picture').toString('base64'),
    text: 'x', target: 'https://example.org', weight: 1 });
  check(bad.status === 400, `a picture that is none is refused (${bad.status})`);
}

async function seed(origin, dir, operator) {
  const created = await operator.send('POST', '/v1/operator/experiments', { name: 'rating', key: 'ratingPanel_Shown_In_Level',
    arms: [{ name: 'early', value: '3', share: 34 }, { name: 'mid', value: '6', share: 33 }, { name: 'late', value: '20', share: 33 }] });
  if (created.status !== 201) throw new Error(`The experiment was refused: ${JSON.stringify(created.body)}`);
  const players = [[4, 'solver'], [3, 'solver'], [2, 'loser'], [2, 'quitter'], [1, 'loser'], [3, 'loser'], [5, 'solver']];
  players.forEach(([levels, style], i) => play(origin, path.join(dir, `player-${i}`), levels, style, i + 1));
}

async function main() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'huefall-dashboard-'));
  const password = crypto.randomBytes(12).toString('hex');
  const hash = execFileSync(serverProgram, ['--hash-password'], { input: password, encoding: 'utf8' }).trim();
  // A kept-alive connection holds a server thread: the browser's and Node's pools together want more than the default.
  fs.writeFileSync(path.join(dir, 'settings.json'), JSON.stringify({ operatorPasswordHash: hash, threads: 64 }));
  fs.writeFileSync(path.join(dir, 'solutions.jsonl'), execFileSync(levelcheck, ['--json', '--level', '0:0', '--level', '0:1', '--level', '0:2', '--level', '0:3'], { encoding: 'utf8' }));
  const { server, origin } = await startServer(dir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefall-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium will not start as root otherwise
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
  const errors = [];
  try {
    const operator = new Operator(origin);
    await operator.login(password);
    await seed(origin, dir, operator);
    await loggedOut(origin, browser);

    const page = await browser.newPage();
    await page.setViewport({ width: 1320, height: 900 });
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    // The wrong password and the refused value are asked for; no other request may fail.
    const refusals = [];
    page.on('response', (r) => { if (r.status() >= 400) refusals.push(`${r.status()} ${new URL(r.url()).pathname}`); });
    await page.goto(`${origin}/dashboard/`, { waitUntil: 'networkidle0' });
    await page.type('input[name="password"]', 'not the password');
    await page.click('button[type="submit"]');
    await page.waitForFunction(() => document.getElementById('problem').textContent !== '', { timeout: 5000 });
    check(await page.$eval('#problem', (e) => /wrong/.test(e.textContent)), 'a wrong password is told in a sentence');
    await page.$eval('input[name="password"]', (e) => { e.value = ''; });
    await page.type('input[name="password"]', password);
    await Promise.all([page.waitForNavigation({ waitUntil: 'networkidle0' }), page.click('button[type="submit"]')]);
    check(page.url().endsWith('/index.html'), `signing in opens the levels page (${page.url()})`);

    await levelsPage(page, origin, operator);
    await playersPage(page, origin, operator);
    await adsPage(page, origin, operator);
    await experimentsPage(page, origin, operator);
    await configPage(page, origin, operator, password, dir);
    await boardsPage(page, origin, operator);
    await creativesPage(page, origin, operator, dir);
    await crossSite(origin, await browser.newPage(), operator);

    await page.bringToFront();
    await page.goto(`${origin}/v1/operator/dashboard/index.html`, { waitUntil: 'networkidle0' });
    await page.waitForSelector('body[data-ready="true"]');
    await page.click('header button');
    await page.waitForFunction(() => location.pathname.endsWith('/login.html'), { timeout: 5000 }).catch(() => {});
    const afterOut = await fetch(`${origin}/v1/operator/dashboard/index.html`, { redirect: 'manual', headers: { Cookie: operator.cookie } });
    check(page.url().endsWith('/login.html'), 'signing out goes back to the sign-in page');
    check(afterOut.status === 200, 'signing out in the browser leaves other sessions alone');
    const unasked = refusals.filter((r) => r !== '401 /v1/operator/login' && r !== '400 /v1/operator/config/MinAdPlayinglevel');
    check(refusals.length === 2 && unasked.length === 0, `only the asked-for requests were refused (${refusals.join(', ')})`);
    const expected = /Failed to load resource: the server responded with a status of 40[01]/;
    errors.splice(0, errors.length, ...errors.filter((e) => !expected.test(e)));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(dir, { recursive: true, force: true });
  }
  check(errors.length === 0, `nothing written to the console as an error${errors.length ? ': ' + errors.slice(0, 5).join(' | ') : ''}`);
  console.log(`screenshots in ${shots}`);
  if (failures) {
    console.log(`${failures} check(s) failed.`);
    process.exit(1);
  }
}

main().catch((error) => {
  console.error(String(error && error.stack || error));
  process.exit(1);
});
