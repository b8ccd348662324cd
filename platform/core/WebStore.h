#pragma once
// The browser page's hold on the saves (the web build only). The page keeps the settings store's
// file in memory, loaded from IndexedDB before the game starts; every commit starts a sync back
// (see StoreSync), and the page reads written()/acknowledged() to know what is kept. One tab of
// the game owns the saves; a second one plays on a memory copy and says why.
#include <string>

#include "platform/core/StoreSync.h"

namespace eng::WebStore {

// Empty when this page may write the saves; otherwise the reason it may not.
std::string OwnerProblem();
// A commit landed in the in-memory file: it rides on the next sync.
void Committed();
const StoreSync& Sync();

}  // namespace eng::WebStore
