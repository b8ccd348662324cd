#include "core/AssetManager.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/WebRequest.h"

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
  req->Send([req, done](eng::WebRequest& r) mutable {
    const bool found = r.isDone() && r.error().empty();
    done(found ? r.bytes() : std::vector<uint8_t>{}, found);
  });
}

AssetTraits<eng::AudioClip>::Value AssetTraits<eng::AudioClip>::FromBytes(std::vector<uint8_t> bytes, const std::string& url) {
  return eng::AudioClip::FromWav(bytes, url);
}

AssetTraits<eng::Texture>::Value AssetTraits<eng::Texture>::FromBytes(std::vector<uint8_t> bytes, const std::string& url) {
  auto tex = std::make_shared<eng::Texture>(2, 2, eng::TextureFormat::Rgba32);
  tex->name = url;
  return tex->LoadImage(bytes.data(), bytes.size()) ? tex : nullptr;
}

AssetTraits<eng::TextAsset>::Value AssetTraits<eng::TextAsset>::FromBytes(std::vector<uint8_t> bytes, const std::string& url) {
  return std::make_shared<eng::TextAsset>(eng::TextAsset{url, std::move(bytes)});
}

AssetTraits<eng::GameObject>::Value AssetTraits<eng::GameObject>::FromBytes(std::vector<uint8_t>, const std::string& url) {
  return eng::Templates::Load(url);
}
