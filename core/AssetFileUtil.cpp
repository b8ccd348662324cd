/*
 * Reads, saves and downloads whole files as byte vectors, and builds strings, textures and bundles
 * from them. The package fetchers all go through FetchRawBytesInStreamAsync, apart from bundles,
 * and local reads go through ReadRawBytesFromLocal; both apply the optional decoder. Downloads go
 * to LoaderCluster and may be saved on the way to the callback. Failure is reported as empty
 * bytes, an empty string or a null pointer, so callers must test the result and cannot tell a
 * missing file from an empty one.
 */
#include "core/AssetFileUtil.h"

#include <filesystem>

#include "core/LoaderCluster.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/net/Crypto.h"

namespace fs = std::filesystem;

std::string AssetFileUtil::StreamingPath(const std::string& relativePath) {
  // Joining with an absolute path would replace the folder, so the argument must not start with a
  // slash.
  return (eng::Paths::StreamingAssetsDir() / relativePath).string();
}

std::string AssetFileUtil::PersistentPath(const std::string& relativePath) {
  return (eng::Paths::PersistentDir() / relativePath).string();
}

std::string AssetFileUtil::LocalPath(const std::string& path, bool fullPath) {
  return fullPath ? path : PersistentPath(path);
}

std::vector<uint8_t> AssetFileUtil::Decode(std::vector<uint8_t> bytes, bool needJojo) {
  // Bytes pass through unchanged when no decoder is set, and the decoder is never handed an empty
  // vector.
  if (needJojo && b2bSer && !bytes.empty()) return b2bSer(bytes);
  return bytes;
}

void AssetFileUtil::FetchRawBytesInStreamAsync(const std::string& relativePath, calleeStrBytes2Void callee,
                                               bool needJojo) {
  // With the loader, the callback runs when the loader answers. Otherwise it runs before this
  // method returns, so callers must not count on either order.
  if (streamViaLoader) {
    LoaderCluster::inst->Load(StreamingPath(relativePath),
                              calleeBytes2Void([relativePath, callee, needJojo](const std::vector<uint8_t>& bytes) {
                                callee(relativePath, bytes.empty() ? bytes : Decode(bytes, needJojo));
                              }));
    return;
  }
  std::vector<uint8_t> bytes;
  const fs::path file = StreamingPath(relativePath);
  std::error_code ec;
  if (fs::is_regular_file(file, ec))
    if (auto read = eng::ReadFileBytes(file)) bytes = Decode(std::move(*read), needJojo);
  // Reached for a missing or unreadable file as well, with empty bytes, so the callback still gets
  // its answer.
  callee(relativePath, bytes);
}

void AssetFileUtil::FetchStringInStreamAsync(const std::string& relativePath, calleeStr2Void callee, bool needJojo) {
  FetchRawBytesInStreamAsync(relativePath,
                             calleeStrBytes2Void([callee](const std::string&, const std::vector<uint8_t>& b) {
                               // Bytes are copied one for one with no change of encoding; a failed
                               // read arrives as an empty string.
                               callee(std::string(b.begin(), b.end()));
                             }),
                             needJojo);
}

// Always asks for decoding, unlike FetchTexInLocalAsync, which takes the bytes as they are. The
// callback gets null both when nothing was read and when the bytes are not an image.
void AssetFileUtil::FetchTexInStreamAsync(const std::string& relativePath, calleeTex2Void callee) {
  FetchRawBytesInStreamAsync(relativePath,
                             calleeStrBytes2Void([callee](const std::string& path, const std::vector<uint8_t>& b) {
                               if (b.empty()) {
                                 eng::Log::Warning("Fail 2 load");
                                 callee(nullptr);
                                 return;
                               }
                               callee(LoadImage(b, path));
                             }),
                             true);
}

void AssetFileUtil::FetchTexInLocalAsync(const std::string& relativePath, calleeTex2Void callee) {
  FetchRawBytesInStreamAsync(relativePath,
                             calleeStrBytes2Void([callee](const std::string& path, const std::vector<uint8_t>& b) {
                               // The package comes first; the same relative path in the persistent
                               // folder is tried only if that gave nothing.
                               std::vector<uint8_t> bytes = b.empty() ? ReadRawBytesFromLocal(path, false, false) : b;
                               callee(bytes.empty() ? nullptr : LoadImage(bytes, path));
                             }),
                             false);
}

// A packed bundle is looked for in the package first, and the persistent copy is the fallback.
// Without packWithApp only the persistent folder is tried. The callback runs before the return and
// gets null if no bundle opened.
void AssetFileUtil::FetchABFromLocal(const std::string& relativePath, calleeAB2Void callee, bool packWithApp) {
  std::shared_ptr<eng::AssetBundle> bundle;
  if (packWithApp) bundle = eng::AssetBundle::Open(StreamingPath(relativePath));
  std::error_code ec;
  if (!bundle && fs::is_regular_file(PersistentPath(relativePath), ec))
    bundle = eng::AssetBundle::Open(PersistentPath(relativePath));
  callee(bundle);
}

std::vector<uint8_t> AssetFileUtil::ReadRawBytesFromLocal(const std::string& path, bool fullPath, bool needJojo) {
  const fs::path file = LocalPath(path, fullPath);
  std::error_code ec;
  // The error code form keeps a bad path from throwing; anything but a regular file, such as a
  // folder, reads as empty.
  if (!fs::is_regular_file(file, ec)) return {};
  auto bytes = eng::ReadFileBytes(file);
  return bytes ? Decode(std::move(*bytes), needJojo) : std::vector<uint8_t>{};
}

std::string AssetFileUtil::ReadStrFromLocal(const std::string& path, bool fullPath, bool needJojo) {
  const auto b = ReadRawBytesFromLocal(path, fullPath, needJojo);
  return std::string(b.begin(), b.end());
}

void AssetFileUtil::Save2Local(const std::string& path, const std::vector<uint8_t>& bytes, bool fullPath) {
  // Written to a side file and renamed over, so a crash leaves the old or the new file whole.
  if (!eng::WriteFileAtomic(LocalPath(path, fullPath), bytes.data(), bytes.size()))
    eng::Log::Error("AssetFileUtil: could not save {}", path);
}

// Stores the characters alone, without a terminator, so ReadStrFromLocal without decoding gives
// the same text back.
void AssetFileUtil::Save2Local(const std::string& path, const std::string& text, bool fullPath) {
  Save2Local(path, std::vector<uint8_t>(text.begin(), text.end()), fullPath);
}

void AssetFileUtil::DelLocalFile(const std::string& path, bool fullPath) {
  std::error_code ec;
  // With the error code passed in, deleting a file that is not there does nothing and does not
  // throw.
  fs::remove(LocalPath(path, fullPath), ec);
}

void AssetFileUtil::DownloadText(const std::string& url, calleeStr2Void callee, const std::string& pathSave2) {
  LoaderCluster::inst->Load(
      url, calleeStrBytes2Void([callee, pathSave2](const std::string& text, const std::vector<uint8_t>& b) {
        // An empty answer is not saved, so a failed download leaves an earlier copy in place.
        // Saving comes before the callback, which can then already read the file. The bytes are
        // stored as received, without decoding.
        if (!b.empty() && !pathSave2.empty()) Save2Local(pathSave2, b, false);
        callee(b.empty() ? std::string() : std::string(b.begin(), b.end()));
      }));
}

// The callback gets the url back with the bytes, so one callback can serve several downloads. It
// runs on failure too, with empty bytes.
void AssetFileUtil::DownloadFile(const std::string& url, calleeStrBytes2Void callee, const std::string& pathSave2) {
  LoaderCluster::inst->Load(url, calleeBytes2Void([url, callee, pathSave2](const std::vector<uint8_t>& b) {
                              if (b.empty())
                                eng::Log::Warning("Fail 2 load");
                              else if (!pathSave2.empty())
                                Save2Local(pathSave2, b, false);
                              callee(url, b);
                            }));
}

// Same flow as the overload above, for callbacks that do not need the url.
void AssetFileUtil::DownloadFile(const std::string& url, calleeBytes2Void callee, const std::string& pathSave2) {
  LoaderCluster::inst->Load(url, calleeBytes2Void([callee, pathSave2](const std::vector<uint8_t>& b) {
                              if (b.empty())
                                eng::Log::Warning("Fail 2 load");
                              else if (!pathSave2.empty())
                                Save2Local(pathSave2, b, false);
                              callee(b);
                            }));
}

std::string AssetFileUtil::FetchMd5(const std::vector<uint8_t>& bytes) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (uint8_t b : eng::Md5(bytes.data(), bytes.size())) {
    // The high digit is skipped when it is zero: bytes 0x0a and 0xb3 give "ab3". The result can be
    // shorter than 32 characters, so compare it only with text built the same way.
    if (b >= 16) out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

std::shared_ptr<eng::Texture> AssetFileUtil::LoadImage(const std::vector<uint8_t>& bytes, const std::string& name) {
  auto tex = std::make_shared<eng::Texture>(2, 2, FORMAT_NO_ALPHA);
  tex->name = name;
  if (!tex->LoadImage(bytes.data(), bytes.size())) {
    eng::Log::Warning("image {} could not be read from its bytes", name);
    // Callers pass this null straight on to their callbacks, which must check for it.
    return nullptr;
  }
  return tex;
}
