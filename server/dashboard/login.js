// The sign-in form: the only page a signed-out browser gets. It holds no figures.
const form = document.getElementById('login');
form.addEventListener('submit', async (event) => {
  event.preventDefault();
  const problem = document.getElementById('problem');
  problem.textContent = '';
  try {
    const answer = await fetch('/v1/operator/login', {
      method: 'POST', headers: { 'Content-Type': 'application/json' }, credentials: 'same-origin',
      body: JSON.stringify({ user: form.user.value, password: form.password.value }),
    });
    if (answer.ok) { location.href = 'index.html'; return; }
    const body = await answer.json().catch(() => ({}));
    problem.textContent = body.message || 'The server refused the sign-in; try again.';
  } catch {
    problem.textContent = 'The server cannot be reached; check that it runs and try again.';
  }
});
