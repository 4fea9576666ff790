// Starts the game on the page: a loading bar while its data downloads, one sentence instead of
// the game when the browser lacks what it needs, sound switched on at the first touch.
(function () {
  'use strict';
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var problem = document.getElementById('problem');
  var canvas = document.getElementById('canvas');

  function showProblem(sentence) {
    loading.hidden = true;
    canvas.hidden = true;
    problem.textContent = sentence;
    problem.hidden = false;
    window.huefallProblem = sentence;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showProblem('This browser cannot run the game (it has no WebAssembly): open the page in a current browser.');
    return;
  }
  if (typeof indexedDB === 'undefined' || indexedDB === null) {
    showProblem('This browser keeps no storage for the game, so progress cannot be kept: ' +
      'allow this site to store data (it is off in private windows) and reload the page.');
    return;
  }

  window.huefallOutput = [];
  var Module = window.Module = {
    canvas: canvas,
    arguments: [location.search, ''],
    print: function (line) { window.huefallOutput.push(line); console.log(line); },
    // The game's own notes (a sound it cannot play, a stroke it cancelled) are not page errors.
    printErr: function (line) { window.huefallOutput.push(line); console.warn(line); },
    huefallProblem: showProblem,
    huefallDone: function (status) { window.huefallExit = status; },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      if (text) status.textContent = text.replace(/\s*\(.*\)/, '') || 'Loading…';
    },
    onRuntimeInitialized: function () { loading.hidden = true; window.huefallReady = true; },
    onAbort: function (what) { showProblem('The game stopped (' + what + '): reload the page to play again.'); }
  };

  // Browsers keep sound off until the player touches the page.
  function wakeSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (kind) {
    window.addEventListener(kind, wakeSound, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.huefallPersist) Module.huefallPersist();
  });

  function loadGame() {
    var script = document.createElement('script');
    script.src = 'huefall.js';
    script.onerror = function () { showProblem('The game could not be downloaded: check the connection and reload the page.'); };
    document.body.appendChild(script);
  }

  // server.json says where the game's server is, relative to the page (huefall-server answers
  // with its own address); an empty one, or none, and the page plays on its own.
  fetch('server.json', { cache: 'no-cache' })
    .then(function (answer) { return answer.ok ? answer.json() : {}; })
    .then(function (told) {
      if (told && typeof told.server === 'string' && told.server !== '') {
        Module.arguments[1] = new URL(told.server, location.href).href;
        window.huefallServer = Module.arguments[1];
      }
    })
    .catch(function () {})
    .then(loadGame);
})();
