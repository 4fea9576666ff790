// Experiments: each experiment's arms side by side with 95% intervals; stop an arm or the
// experiment; start a new one.
import { api, el, fixed, page, percent, problemBox, show, when } from './dashboard.js';

const interval = (m, format) => (m.value === null ? '–' : `${format(m.value)} (${format(m.low)}–${format(m.high)})`);

function armCard(experiment, arm, redraw, problem) {
  const stop = experiment.running && !arm.stopped
    ? el('button', { type: 'button', dataset: { stop: arm.name }, onclick: async () => {
      try { await api(`/v1/operator/experiments/${experiment.id}/arms/${encodeURIComponent(arm.name)}/stop`, { method: 'POST' }); await redraw(); } catch (e) { show(problem, e); }
    } }, 'Stop this arm') : null;
  return el('div', { class: `arm${arm.stopped ? ' stopped' : ''}`, dataset: { arm: arm.name } },
    el('h3', {}, `${arm.name} = ${arm.value}`, arm.stopped ? ' (stopped)' : ''),
    el('div', { class: 'muted' }, `share ${arm.share}%`),
    el('div', { dataset: { field: 'players' } }, `${arm.players} players`),
    el('div', { dataset: { field: 'winRate' } }, 'levels won: ', interval(arm.winRate, percent)),
    el('div', { dataset: { field: 'sessions' } }, 'sessions per player: ', interval(arm.sessions, (v) => fixed(v))),
    el('div', { dataset: { field: 'adShows' } }, 'ad shows per player: ', interval(arm.adShows, (v) => fixed(v))), stop);
}

async function experimentCard(summary, redraw) {
  const result = await api(`/v1/operator/figures/experiments/${summary.id}`);
  const e = result.experiment;
  const problem = problemBox();
  const winner = el('select', {}, el('option', { value: '' }, 'no winner: back to the key\'s value'),
    e.arms.filter((a) => !a.stopped).map((a) => el('option', { value: a.name }, a.name)));
  const end = e.running ? el('form', { class: 'inline', onsubmit: async (event) => {
    event.preventDefault();
    try { await api(`/v1/operator/experiments/${e.id}/stop`, { method: 'POST', body: winner.value ? { winner: winner.value } : {} }); await redraw(); } catch (err) { show(problem, err); }
  } }, el('label', {}, 'End the experiment', winner), el('button', { type: 'submit' }, 'End')) : null;
  return el('section', { class: 'card', dataset: { experiment: e.name } },
    el('h2', {}, `${e.name} on ${e.key}`, e.running ? '' : ' (ended)'),
    el('p', { class: 'muted' }, `started ${when(e.created)}${e.stopped ? `, ended ${when(e.stopped)}` : ''}`),
    el('div', { class: 'arms' }, result.arms.map((arm) => armCard(e, arm, redraw, problem))), end, problem);
}

function creator(keys, redraw) {
  const problem = problemBox();
  const armRow = (name, value, share) => el('div', { class: 'inline armrow' },
    el('input', { placeholder: 'arm name', value: name, 'aria-label': 'arm name' }),
    el('input', { placeholder: 'value', value, 'aria-label': 'arm value' }),
    el('input', { type: 'number', placeholder: 'share %', value: share, step: '0.01', 'aria-label': 'arm share' }));
  const arms = el('div', {}, armRow('a', '', 50), armRow('b', '', 50));
  const form = el('form', { class: 'card', id: 'create' },
    el('h2', {}, 'Start an experiment'),
    el('div', { class: 'inline' }, el('label', {}, 'Name', el('input', { name: 'name', required: true })),
      el('label', {}, 'Key', el('select', { name: 'key' }, keys.map((k) => el('option', { value: k.key }, `${k.key} (${k.kind})`))))),
    arms, el('button', { type: 'button', onclick: () => arms.append(armRow('', '', '')) }, 'Another arm'), ' ',
    el('button', { type: 'submit' }, 'Start'), problem);
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    const list = [...arms.children].map((row) => { const [n, v, s] = row.querySelectorAll('input'); return { name: n.value, value: v.value, share: Number(s.value) }; });
    try { await api('/v1/operator/experiments', { method: 'POST', body: { name: form.name.value, key: form.key.value, arms: list } }); await redraw(); } catch (e) { show(problem, e); }
  });
  return form;
}

page('Experiments', async (main) => {
  const list = el('div');
  const keys = (await api('/v1/operator/config')).keys;
  const redraw = async () => {
    const experiments = (await api('/v1/operator/experiments')).experiments;
    const cards = await Promise.all(experiments.map((e) => experimentCard(e, redraw)));
    list.replaceChildren(...(cards.length ? cards : [el('p', { class: 'muted' }, 'No experiments yet.')]));
  };
  main.append(list, creator(keys, redraw));
  await redraw();
});
