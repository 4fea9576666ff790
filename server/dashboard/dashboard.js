// What every page of the dashboard shares: the header, the API with the session's CSRF token,
// and small builders for tables and forms. Pages read only the JSON API of docs/server.md.
const PAGES = [
  ['index.html', 'Levels'], ['players.html', 'Players'], ['ads.html', 'Advertisements'],
  ['experiments.html', 'Experiments'], ['config.html', 'Configuration'], ['boards.html', 'Leaderboards'],
  ['creatives.html', 'House creatives'],
];
let csrf = '';

export class ApiError extends Error {
  constructor(status, code, message) { super(message); this.status = status; this.code = code; }
}

export async function api(path, { method = 'GET', body } = {}) {
  const headers = {};
  if (method !== 'GET') headers['X-CSRF-Token'] = csrf;
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  const answer = await fetch(path, { method, headers, credentials: 'same-origin', body: body === undefined ? undefined : JSON.stringify(body) });
  if (answer.status === 401) { location.href = 'login.html'; throw new ApiError(401, 'not_signed_in', 'Sign in again.'); }
  const json = await answer.json().catch(() => null);
  if (!answer.ok) throw new ApiError(answer.status, json?.error ?? 'failed', json?.message ?? `The server answered ${answer.status}; try again.`);
  return json;
}

export function el(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === undefined || value === null || value === false) continue;
    if (name.startsWith('on')) node.addEventListener(name.slice(2), value);
    else if (name === 'dataset') Object.assign(node.dataset, value);
    else node.setAttribute(name, value === true ? '' : value);
  }
  for (const child of children.flat()) if (child !== null && child !== undefined) node.append(child instanceof Node ? child : String(child));
  return node;
}

// columns: [{ title, field, text: true (left aligned), show: row => shown value }]
export function table(columns, rows, rowAttributes = () => ({})) {
  return el('table', {},
    el('thead', {}, el('tr', {}, columns.map((c) => el('th', { class: c.text ? 'text' : null }, c.title)))),
    el('tbody', {}, rows.map((row) => el('tr', rowAttributes(row), columns.map((c) =>
      el('td', { class: [c.text ? 'text' : '', c.class ?? ''].join(' ').trim() || null, dataset: { field: c.field } },
        c.show ? c.show(row) : row[c.field]))))));
}

export const percent = (v) => (v === null || v === undefined ? '–' : `${(v * 100).toFixed(1)}%`);
export const fixed = (v, digits = 2) => (v === null || v === undefined ? '–' : Number(v).toFixed(digits));
export const levelName = (l) => `${l.episode - 1}:${l.level - 1}`;
export const when = (seconds) => (seconds ? new Date(seconds * 1000).toISOString().slice(0, 16).replace('T', ' ') : '–');

export function problemBox() { return el('p', { class: 'error', role: 'alert' }); }

export function show(problem, error) {
  problem.textContent = error instanceof ApiError ? error.message : 'Something went wrong in the page; reload it.';
}

// The header, the session and the page's own content; `build` fills `main`.
export async function page(title, build) {
  const here = location.pathname.split('/').pop() || 'index.html';
  const signOut = el('button', { type: 'button', onclick: async () => {
    await api('/v1/operator/logout', { method: 'POST' }).catch(() => {});
    location.href = 'login.html';
  } }, 'Sign out');
  document.body.append(el('header', {}, el('h1', {}, 'Huefall operator'),
    el('nav', {}, PAGES.map(([file, name]) => el('a', { href: file, class: file === here ? 'here' : null }, name))), signOut));
  const main = el('main', {}, el('h2', {}, title));
  document.body.append(main);
  document.title = `Huefall operator — ${title}`;
  const session = await api('/v1/operator/session');
  csrf = session.csrf;
  const problem = problemBox();
  main.append(problem);
  try {
    await build(main);
  } catch (error) {
    show(problem, error);
  }
  document.body.dataset.ready = 'true';
}
