// Leaderboards: the whole board, page by page; an entry that cheats is removed.
import { api, el, page, show, table, when } from './dashboard.js';

const BOARDS = [['HFlb_total_level01', 'Levels won'], ['HFlb_red_ball_0001', 'Red balls collected']];
const PAGE = 100;

page('Leaderboards', async (main) => {
  const problem = el('p', { class: 'error' });
  const choice = el('select', { name: 'board' }, BOARDS.map(([id, name]) => el('option', { value: id }, name)));
  const content = el('div');
  let offset = 0;
  const draw = async () => {
    const board = await api(`/v1/operator/leaderboards/${choice.value}?offset=${offset}&limit=${PAGE}`);
    const remove = (entry) => el('button', { type: 'button', dataset: { remove: entry.installId }, onclick: async () => {
      if (!confirm(`Remove ${entry.nickname} (${entry.installId}) from the board?`)) return;
      try { await api(`/v1/operator/leaderboards/${choice.value}/entries/${encodeURIComponent(entry.installId)}`, { method: 'DELETE' }); await draw(); } catch (e) { show(problem, e); }
    } }, 'Remove');
    content.replaceChildren(el('p', { class: 'muted' }, `${board.players} players on the board; ranks ${offset + 1} to ${offset + board.entries.length}.`),
      table([{ title: 'Rank', field: 'rank' }, { title: 'Nickname', field: 'nickname', text: true }, { title: 'Install', field: 'installId', text: true },
        { title: 'Score', field: 'score' }, { title: 'Updated', field: 'updated', show: (e) => when(e.updated) }, { title: '', field: 'remove', show: remove }],
      board.entries, (e) => ({ dataset: { install: e.installId } })),
      el('div', { class: 'inline' },
        el('button', { type: 'button', disabled: offset === 0, onclick: () => { offset = Math.max(0, offset - PAGE); draw().catch((e) => show(problem, e)); } }, 'Higher ranks'),
        el('button', { type: 'button', disabled: offset + PAGE >= board.players, onclick: () => { offset += PAGE; draw().catch((e) => show(problem, e)); } }, 'Lower ranks')));
  };
  choice.addEventListener('change', () => { offset = 0; draw().catch((e) => show(problem, e)); });
  main.append(el('label', {}, 'Board', choice), problem, content);
  await draw();
});
