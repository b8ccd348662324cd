#include "core/AssetManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/WebRequest.h"

namespace {

// The asynchronous reads still running. They are held here rather than by their own completion
// (which would be a cycle that a read cut short by the end of the run never breaks), and a shutdown
// aborts them, so no read outlives its run.
class ReadsInFlight final : public eng::System {
 public:
  static ReadsInFlight& Get() {
    static ReadsInFlight reads;
    return reads;
  }
  void Add(std::shared_ptr<eng::WebRequest> request) {
    if (!_attached) eng::Engine::AddSystem(this);
    _attached = true;
    _requests.push_back(std::move(request));
  }
  void Remove(const eng::WebRequest& request) {
    std::erase_if(_requests, [&](const auto& r) { return r.get() == &request; });
  }
  void OnShutdown() override {
    for (const auto& r : _requests) r->Abort();
    _requests.clear();
    _attached = false;
  }

 private:
  std::vector<std::shared_ptr<eng::WebRequest>> _requests;
  bool _attached = false;
};

}  // namespace

void AssetLoad::WarnMissing(const std::string& url) { eng::Log::Warning("Failed to load resource   {}", url); }

void AssetLoad::Read(const std::string& url, bool isAysnc, Done done) {
  const std::filesystem::path file = eng::Resources::Find(url);
  if (!isAysnc) {
    auto bytes = file.empty() ? std::nullopt : eng::ReadFileBytes(file);
    done(bytes ? std::move(*bytes) : std::vector<uint8_t>{}, bytes.has_value());
    return;
  }
  if (file.empty()) {
    // Nothing to read; the answer still comes in a later frame, as a load would.
    eng::MainThreadQueue::Get().Attach();
    eng::MainThreadQueue::Get().Post([done] { done({}, false); });
    return;
  }
  auto req = eng::WebRequest::Get(file.string());
  req->Send([done](eng::WebRequest& r) {
    const bool found = r.isDone() && r.error().empty();
    // The request stays alive through its completion: the queue that runs it holds it.
    ReadsInFlight::Get().Remove(r);
    done(found ? r.bytes() : std::vector<uint8_t>{}, found);
  });
  ReadsInFlight::Get().Add(std::move(req));
}

AssetTraits<eng::AudioClip>::Value AssetTraits<eng::AudioClip>::FromBytes(std::vector<uint8_t> bytes,
                                                                          const std::string& url) {
  return eng::AudioClip::FromWav(bytes, url);
}

AssetTraits<eng::Texture>::Value AssetTraits<eng::Texture>::FromBytes(std::vector<uint8_t> bytes,
                                                                      const std::string& url) {
  auto tex = std::make_shared<eng::Texture>(2, 2, eng::TextureFormat::Rgba32);
  tex->name = url;
  return tex->LoadImage(bytes.data(), bytes.size()) ? tex : nullptr;
}

AssetTraits<eng::TextAsset>::Value AssetTraits<eng::TextAsset>::FromBytes(std::vector<uint8_t> bytes,
                                                                          const std::string& url) {
  return std::make_shared<eng::TextAsset>(eng::TextAsset{url, std::move(bytes)});
}

AssetTraits<eng::GameObject>::Value AssetTraits<eng::GameObject>::FromBytes(std::vector<uint8_t>,
                                                                            const std::string& url) {
  return eng::Templates::Load(url);
}
