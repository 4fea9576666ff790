// Levels: what players did on every level, the difficulty curve beside the recorded solutions,
// and how far players get.
import { api, el, fixed, levelName, page, percent, table } from './dashboard.js';

function query(form) {
  const q = new URLSearchParams();
  if (form.from.value) q.set('from', form.from.value);
  if (form.to.value) q.set('to', form.to.value);
  if (form.arm.value) { const [experiment, arm] = JSON.parse(form.arm.value); q.set('experiment', experiment); q.set('arm', arm); }
  return q.toString();
}

const COLUMNS = [
  { title: 'Level', field: 'level', text: true, class: 'level', show: levelName },
  { title: 'Starts', field: 'starts', show: (l) => l.players?.starts ?? 0 },
  { title: 'Players', field: 'players', show: (l) => l.players?.players ?? 0 },
  { title: 'Wins', field: 'wins', show: (l) => l.players?.wins ?? 0 },
  { title: 'Losses', field: 'losses', show: (l) => l.players?.losses ?? 0 },
  { title: 'Lost on time', field: 'timeOut', show: (l) => l.counts?.timeOut ?? 0 },
  { title: 'Quits', field: 'quits', show: (l) => l.players?.quits ?? 0 },
  { title: 'Won', field: 'winRate', show: (l) => percent(l.players?.winRate) },
  { title: 'Neighbours won', field: 'neighbours', show: (l) => percent(l.neighbourLossRate === null ? null : 1 - l.neighbourLossRate) },
  { title: 'Stars 0/1/2/3', field: 'stars', show: (l) => (l.counts ? l.counts.stars.join(' / ') : '–') },
  { title: 'Mean stars', field: 'starsMean', show: (l) => fixed(l.players?.starsMean) },
  { title: 'Solution: s left', field: 'solutionTime', show: (l) => (l.solution ? fixed(l.solution.timeLeft, 1) : '–') },
  { title: 'stars', field: 'solutionStars', show: (l) => l.solution?.stars ?? '–' },
  { title: 'lines', field: 'solutionLines', show: (l) => l.solution?.lines ?? '–' },
];

page('Levels', async (main) => {
  const experiments = (await api('/v1/operator/experiments')).experiments;
  const armChoice = el('select', { name: 'arm' }, el('option', { value: '' }, 'everybody'),
    experiments.flatMap((e) => e.arms.map((a) => el('option', { value: JSON.stringify([e.name, a.name]) }, `${e.name}: ${a.name}`))));
  const form = el('form', { class: 'inline' },
    el('label', {}, 'From', el('input', { type: 'date', name: 'from' })),
    el('label', {}, 'To', el('input', { type: 'date', name: 'to' })),
    el('label', {}, 'Arm', armChoice), el('button', { type: 'submit' }, 'Show'));
  const content = el('div');
  main.append(form, content);
  const draw = async () => {
    const q = query(form);
    const [curve, levels] = await Promise.all([api(`/v1/operator/figures/curve?${q}`), api(`/v1/operator/figures/levels?${q}`)]);
    const counts = new Map(levels.levels.map((l) => [levelName(l), l]));
    const rows = curve.levels.map((l) => ({ ...l, counts: counts.get(levelName(l)) }));
    const outliers = rows.filter((l) => l.outlier).map(levelName);
    content.replaceChildren(
      el('section', { class: 'card' }, el('h2', {}, 'Difficulty curve'),
        el('p', { class: 'muted' }, curve.solutions ? `${curve.solutions} recorded solutions beside what players did.`
          : 'No recorded solutions loaded: start the server with --solutions (huefall-levelcheck --json).'),
        el('img', { class: 'chart', src: `/v1/operator/charts/curve.svg?${q}`, alt: 'The difficulty curve' })),
      el('section', { class: 'card' }, el('h2', {}, 'How far players get'),
        el('img', { class: 'chart', src: `/v1/operator/charts/funnel.svg?${q}`, alt: 'Players per level' })),
      el('section', { class: 'card' }, el('h2', {}, 'Every level'),
        el('p', { class: 'muted', id: 'outliers' }, outliers.length ? `Lost far more than their neighbours: ${outliers.join(', ')}.` : 'No level stands out from its neighbours.'),
        table(COLUMNS, rows, (l) => ({ class: l.outlier ? 'outlier' : null, dataset: { level: levelName(l) } }))));
  };
  form.addEventListener('submit', (event) => { event.preventDefault(); draw().catch((e) => { content.replaceChildren(el('p', { class: 'error' }, e.message)); }); });
  await draw();
});
