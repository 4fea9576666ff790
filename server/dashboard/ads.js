// Advertisements: what the mediation and the networks reported, and the house creatives.
import { api, el, page, percent, table } from './dashboard.js';

page('Advertisements', async (main) => {
  const ads = await api('/v1/operator/figures/ads');
  const stages = ['requests', 'fills', 'shows', 'completions', 'failures', 'clicks'];
  main.append(
    el('section', { class: 'card', id: 'networks' }, el('h2', {}, 'Per network and slot, the last 30 days'),
      ads.networks.length ? table([{ title: 'Network', field: 'network', text: true }, { title: 'Slot', field: 'slot', text: true },
        ...stages.map((s) => ({ title: s[0].toUpperCase() + s.slice(1), field: s })),
        { title: 'Fill rate', field: 'fillRate', show: (n) => percent(n.requests ? n.fills / n.requests : null) }],
      ads.networks, (n) => ({ dataset: { slot: `${n.network}:${n.slot}` } })) : el('p', { class: 'muted' }, 'No advertisement reports yet.')),
    el('section', { class: 'card', id: 'creatives' }, el('h2', {}, 'House creatives'),
      table([{ title: 'Creative', field: 'id' }, { title: 'Slot', field: 'slot', text: true }, { title: 'Text', field: 'text', text: true },
        { title: 'Active', field: 'active', show: (c) => (c.active ? 'yes' : 'no') }, { title: 'Shows', field: 'shows' }, { title: 'Clicks', field: 'clicks' },
        { title: 'Clicked', field: 'rate', show: (c) => percent(c.shows ? c.clicks / c.shows : null) }],
      ads.creatives, (c) => ({ dataset: { creative: c.id } }))));
});
