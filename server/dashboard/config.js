// Remote configuration: every key with its kind and default; a value is checked by the server
// before it is stored and served.
import { api, el, page, problemBox, show } from './dashboard.js';

function row(key, redraw) {
  const problem = el('span', { class: 'error' });
  const input = el('input', { value: key.value ?? '', placeholder: key.default, 'aria-label': `value of ${key.key}`, size: 12 });
  const save = async (event) => {
    event.preventDefault();
    try { await api(`/v1/operator/config/${encodeURIComponent(key.key)}`, { method: 'PUT', body: { value: input.value } }); await redraw(); } catch (e) { show(problem, e); }
  };
  const reset = async () => {
    try { await api(`/v1/operator/config/${encodeURIComponent(key.key)}`, { method: 'DELETE' }); await redraw(); } catch (e) { show(problem, e); }
  };
  return el('tr', { dataset: { key: key.key } },
    el('td', { class: 'text' }, key.key), el('td', { class: 'text' }, key.kind), el('td', { dataset: { field: 'default' } }, key.default),
    el('td', { class: 'text' }, el('form', { class: 'inline', onsubmit: save }, input, el('button', { type: 'submit' }, 'Save'),
      key.value === null ? null : el('button', { type: 'button', onclick: reset }, 'Default'))),
    el('td', { dataset: { field: 'served' } }, key.served),
    el('td', { class: 'text' }, key.experiment ? `experiment ${key.experiment.name}` : ''), el('td', { class: 'text' }, problem));
}

page('Configuration', async (main) => {
  const body = el('tbody');
  const redraw = async () => {
    const keys = (await api('/v1/operator/config')).keys;
    body.replaceChildren(...keys.map((k) => row(k, redraw)));
  };
  main.append(el('p', { class: 'muted' }, 'integer: a whole number; boolean: true or false; decimal: such as 5.6; adEngine: 0 Unity, 1 Facebook, 2 AdMob, 3 InMobi; theme: 0 Basic, 1 Space, 2 Beach.'),
    el('section', { class: 'card' }, el('table', {}, el('thead', {}, el('tr', {}, ['Key', 'Kind', 'Default', 'Value', 'Served', 'Experiment', ''].map((t) => el('th', { class: ['Default', 'Served'].includes(t) ? null : 'text' }, t)))), body)));
  await redraw();
});
