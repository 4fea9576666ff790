// The player's store lives in IndexedDB: mounted on /data and read back before the game starts,
// copied back after each save (Module.huefallPersist, called by the game) and when the page hides.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('huefall-store');
  FS.syncfs(true, function (err) {
    if (err) {
      Module.huefallProblem('This browser keeps no storage for the game, so progress cannot be kept: ' +
        'allow this site to store data (it is off in private windows) and reload the page.');
      return;  // the game does not start without its store
    }
    removeRunDependency('huefall-store');
  });
});

Module.huefallPersist = (function () {
  var busy = false, again = false;
  function copy() {
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) {
        console.warn('The game could not copy its store to the browser: ' + err);
      } else {
        Module.huefallSaves = (Module.huefallSaves || 0) + 1;
      }
      if (again) {
        again = false;
        copy();
      }
    });
  }
  return function () {
    if (busy) again = true; else copy();
  };
})();
