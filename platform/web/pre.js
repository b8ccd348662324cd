// Runs before the game starts: the saves folder on IndexedDB, loaded first; the one-tab lock on
// the saves; the first frame reported to the page.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  // The game keeps its saves under $XDG_DATA_HOME/farefair.
  ENV["XDG_DATA_HOME"] = "/save";
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("ff-load-saves");
  FS.syncfs(true, function (err) {
    if (err) console.warn("farefair: the saves could not be read from IndexedDB: " + err);
    removeRunDependency("ff-load-saves");
  });
  // A second tab of the game plays without writing: the first one holds this lock until closed.
  if (navigator.locks) {
    addRunDependency("ff-store-lock");
    navigator.locks.request("farefair-saves", { ifAvailable: true }, function (lock) {
      Module["ffStoreTaken"] = !lock;
      if (!lock && Module["ffNotice"]) {
        Module["ffNotice"]("Fare & Fair is already open in another tab: progress made here is not saved.");
      }
      removeRunDependency("ff-store-lock");
      return lock ? new Promise(function () {}) : null;
    });
  }
});
Module["postRun"] = Module["postRun"] || [];
Module["postRun"].push(function () {
  Module["ffStartedAt"] = performance.now();
  var watch = function () {
    if (Module["_ff_frames"] && Module["_ff_frames"]() > 0) {
      Module["ffFirstFrameAt"] = performance.now();
      if (Module["setStatus"]) Module["setStatus"]("");
      return;
    }
    requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
});
// Browsers start sound suspended until the page is touched: the first touch, click or key
// resumes SDL's audio context.
["touchstart", "pointerdown", "keydown"].forEach(function (type) {
  window.addEventListener(type, function resume() {
    var sdl = Module["SDL2"];
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }, { capture: true, passive: true });
});
