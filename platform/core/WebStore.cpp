#include "platform/core/WebStore.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// The sync starts after the current task, so every write of the frame is in it.
EM_JS(void, ff_web_start_store_sync, (), {
  setTimeout(
      function() {
        FS.syncfs(
            false, function(err) {
              if (err) console.warn("farefair: saving to IndexedDB failed: " + err);
              Module["_ff_store_synced"](err ? 0 : 1);
            });
      },
      0);
});

// Set by the page before the game starts when another tab holds the saves' lock.
EM_JS(int, ff_web_store_taken, (), { return Module["ffStoreTaken"] ? 1 : 0; });

namespace eng::WebStore {
namespace {
StoreSync& S() {
  static StoreSync sync([] { ff_web_start_store_sync(); });
  return sync;
}
}  // namespace

std::string OwnerProblem() { return ff_web_store_taken() ? "the game is already open in another tab" : ""; }
void Committed() { S().Written(); }
const StoreSync& Sync() { return S(); }

}  // namespace eng::WebStore

extern "C" {
EMSCRIPTEN_KEEPALIVE void ff_store_synced(int ok) { eng::WebStore::S().Completed(ok != 0); }
EMSCRIPTEN_KEEPALIVE double ff_store_written() { return static_cast<double>(eng::WebStore::Sync().written()); }
EMSCRIPTEN_KEEPALIVE double ff_store_acknowledged() {
  return static_cast<double>(eng::WebStore::Sync().acknowledged());
}
}
#endif
