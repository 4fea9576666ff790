// Players: installs per day, sessions, retention, languages, the shop and the players themselves.
import { api, el, page, percent, table, when } from './dashboard.js';

const tile = (label, value, field) => el('div', { class: 'tile', dataset: { field } }, el('div', { class: 'value' }, value), el('div', { class: 'label' }, label));

page('Players', async (main) => {
  const [audience, players] = await Promise.all([api('/v1/operator/figures/audience'), api('/v1/operator/figures/players?limit=50')]);
  const r = audience.retention;
  const shopRows = Object.entries(audience.shop).map(([item, stages]) => ({ item, ...stages }));
  const languageRows = Object.entries(audience.languages).map(([language, count]) => ({ language, count })).sort((a, b) => b.count - a.count);
  main.append(
    el('div', { class: 'tiles' }, tile('installs', audience.installs, 'installs'),
      tile(`back after 1 day (of ${r.d1.cohort})`, percent(r.d1.rate), 'd1'),
      tile(`back after 7 days (of ${r.d7.cohort})`, percent(r.d7.rate), 'd7'),
      tile(`back after 30 days (of ${r.d30.cohort})`, percent(r.d30.rate), 'd30')),
    el('section', { class: 'card' }, el('h2', {}, `Days ${audience.from} to ${audience.to}`),
      el('img', { class: 'chart', src: '/v1/operator/charts/days.svg', alt: 'Installs per day' }),
      table([{ title: 'Day', field: 'day', text: true }, { title: 'New installs', field: 'newInstalls' },
        { title: 'Active installs', field: 'activeInstalls' }, { title: 'Sessions', field: 'sessions' }],
      audience.days.filter((d) => d.newInstalls || d.activeInstalls || d.sessions).reverse(), (d) => ({ dataset: { day: d.day } }))),
    el('section', { class: 'card', id: 'languages' }, el('h2', {}, 'Languages chosen'),
      languageRows.length ? table([{ title: 'Language', field: 'language', text: true }, { title: 'Choices', field: 'count' }], languageRows,
        (l) => ({ dataset: { language: l.language } })) : el('p', { class: 'muted' }, 'No player has chosen a language on the language panel in these days.')),
    el('section', { class: 'card', id: 'shop' }, el('h2', {}, 'The shop (bought with gold)'),
      table([{ title: 'Item', field: 'item', text: true }, { title: 'Started', field: 'Start', show: (s) => s.Start ?? 0 },
        { title: 'Bought', field: 'Finish', show: (s) => s.Finish ?? 0 }, { title: 'Failed', field: 'Error', show: (s) => s.Error ?? 0 }],
      shopRows, (s) => ({ dataset: { item: s.item } })),
      shopRows.length ? null : el('p', { class: 'muted' }, 'Nothing was bought in these days.')),
    el('section', { class: 'card' }, el('h2', {}, `Players seen last (${players.players} in all)`),
      table([{ title: 'Install', field: 'installId', text: true }, { title: 'Nickname', field: 'nickname', text: true },
        { title: 'First seen', field: 'created', show: (p) => when(p.created) }, { title: 'Last seen', field: 'lastSeen', show: (p) => when(p.lastSeen) }],
      players.entries)));
});
