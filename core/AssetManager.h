#pragma once
// Resources by path inside the package's resource folder, without extension ("Sound/button_click"):
// now (isAysnc false: the callback runs before the call returns) or read on a worker thread and
// handed back in the frame loop. A missing resource, or one that is not a T, gives an empty value
// and the warning "Failed to load resource   " + url.
//
// T is eng::AudioClip, eng::Texture, eng::TextAsset (shared pointers) or eng::GameObject (the
// template, owned by the template cache).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/net/TextAsset.h"
#include "platform/net/Texture.h"

template <class T>
struct AssetTraits;

template <>
struct AssetTraits<eng::AudioClip> {
  using Value = std::shared_ptr<eng::AudioClip>;
  static Value FromBytes(std::vector<uint8_t> bytes, const std::string& url);
};
template <>
struct AssetTraits<eng::Texture> {
  using Value = std::shared_ptr<eng::Texture>;
  static Value FromBytes(std::vector<uint8_t> bytes, const std::string& url);
};
template <>
struct AssetTraits<eng::TextAsset> {
  using Value = std::shared_ptr<eng::TextAsset>;
  static Value FromBytes(std::vector<uint8_t> bytes, const std::string& url);
};
template <>
struct AssetTraits<eng::GameObject> {
  using Value = eng::GameObject*;
  static Value FromBytes(std::vector<uint8_t> bytes, const std::string& url);
};

// The untyped half: finding the file, reading it now or on a worker thread, the warning.
struct AssetLoad {
  using Done = std::function<void(std::vector<uint8_t> bytes, bool found)>;
  static void Read(const std::string& url, bool isAysnc, Done done);
  static void WarnMissing(const std::string& url);
};

template <class T>
class AssetManager {
 public:
  using Value = typename AssetTraits<T>::Value;

  static void LoadResource(const std::string& url, std::function<void(Value)> callback, bool isAysnc) {
    LoadResource(url, std::function<void(Value, const std::string&)>([callback](Value v, const std::string&) {
                   if (callback) callback(v);
                 }),
                 isAysnc);
  }

  static void LoadResource(const std::string& url, std::function<void(Value, const std::string&)> callback,
                           bool isAysnc) {
    AssetLoad::Read(url, isAysnc, [url, callback](std::vector<uint8_t> bytes, bool found) {
      Value v{};
      if (found) v = AssetTraits<T>::FromBytes(std::move(bytes), url);
      if (!v) AssetLoad::WarnMissing(url);
      if (callback) callback(v, url);
    });
  }
};
