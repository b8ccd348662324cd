/*
 * Merges overlapping requests for one path: the first starts the read, and callbacks added before
 * it ends get the same answer.
 */
#include "ui/AsyncABLoader.h"

#include "core/AssetManager.h"
#include "platform/core/RunStatics.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&AsyncABLoader::ResetStatics);
}  // namespace

void AsyncABLoader::ResetStatics() { _loading.clear(); }

void AsyncABLoader::Load(const std::string& path, OnLoaded onLoaded, bool foceSync) {
  auto [it, fresh] = _loading.try_emplace(path);
  it->second.push_back(std::move(onLoaded));
  if (!fresh) return;
  AssetLoad::Read(path, !foceSync, [path](std::vector<uint8_t>, bool found) { Finish(path, found); });
}

void AsyncABLoader::Finish(const std::string& path, bool found) {
  auto it = _loading.find(path);
  if (it == _loading.end()) return;
  auto callbacks = std::move(it->second);
  // The entry goes before the callbacks run, so a callback that loads the same path again starts a
  // new read.
  _loading.erase(it);
  for (auto& c : callbacks)
    if (c) c(path, found);
}
