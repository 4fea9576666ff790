// House creatives: the operator's own advertisements; upload, switch off, weigh, remove.
import { api, el, page, problemBox, show, table, when } from './dashboard.js';

const asBase64 = (file) => new Promise((resolve, reject) => {
  const reader = new FileReader();
  reader.onload = () => resolve(String(reader.result).split(',')[1] ?? '');
  reader.onerror = () => reject(new Error('The file cannot be read.'));
  reader.readAsDataURL(file);
});

page('House creatives', async (main) => {
  const problem = problemBox();
  const list = el('div');
  const redraw = async () => {
    const creatives = (await api('/v1/operator/creatives')).creatives;
    const toggle = (c) => el('button', { type: 'button', onclick: async () => {
      try { await api(`/v1/operator/creatives/${c.id}`, { method: 'PATCH', body: { active: !c.active } }); await redraw(); } catch (e) { show(problem, e); }
    } }, c.active ? 'Switch off' : 'Switch on');
    const remove = (c) => el('button', { type: 'button', onclick: async () => {
      if (!confirm('Remove this creative?')) return;
      try { await api(`/v1/operator/creatives/${c.id}`, { method: 'DELETE' }); await redraw(); } catch (e) { show(problem, e); }
    } }, 'Remove');
    list.replaceChildren(creatives.length ? table([
      { title: 'Picture', field: 'picture', show: (c) => el('img', { class: 'thumb', src: `/v1/operator/creatives/${c.id}/picture`, alt: c.text }) },
      { title: 'Slot', field: 'slot', text: true }, { title: 'Text', field: 'text', text: true }, { title: 'Target', field: 'target', text: true },
      { title: 'Weight', field: 'weight' }, { title: 'Shows', field: 'shows' }, { title: 'Clicks', field: 'clicks' },
      { title: 'Added', field: 'created', show: (c) => when(c.created) }, { title: '', field: 'toggle', show: toggle }, { title: '', field: 'remove', show: remove }],
    creatives, (c) => ({ dataset: { creative: c.id } })) : el('p', { class: 'muted' }, 'No house creatives yet.'));
  };
  const form = el('form', { class: 'card', id: 'upload' }, el('h2', {}, 'Upload a creative'),
    el('div', { class: 'inline' },
      el('label', {}, 'Slot', el('select', { name: 'slot' }, el('option', { value: 'banner' }, 'banner'), el('option', { value: 'fullscreen' }, 'full screen'))),
      el('label', {}, 'Picture (PNG or JPEG, 256 KiB at most)', el('input', { type: 'file', name: 'picture', accept: 'image/png,image/jpeg', required: true })),
      el('label', {}, 'Line of text', el('input', { name: 'text', maxlength: 90, required: true })),
      el('label', {}, 'Target address', el('input', { name: 'target', type: 'url', placeholder: 'https://', required: true })),
      el('label', {}, 'Weight', el('input', { name: 'weight', type: 'number', min: 1, max: 1000, value: 1 }))),
    el('button', { type: 'submit' }, 'Upload'), problem);
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    problem.textContent = '';
    try {
      const picture = await asBase64(form.picture.files[0]);
      await api('/v1/operator/creatives', { method: 'POST', body: { slot: form.slot.value, picture, text: form.text.value, target: form.target.value, weight: Number(form.weight.value) } });
      form.reset();
      await redraw();
    } catch (e) { show(problem, e); }
  });
  main.append(form, el('section', { class: 'card' }, list));
  await redraw();
});
