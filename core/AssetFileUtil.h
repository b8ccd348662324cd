#pragma once
// Raw files: the package's read-only data folder (content/StreamingAssets), the writable
// persistent folder, and downloads through the request queue. Paths are relative to one of the
// folders unless `fullPath` says they are whole.
#include <memory>
#include <string>
#include <vector>

#include "core/DelegateDef.h"
#include "platform/net/AssetBundle.h"
#include "platform/net/Texture.h"

class AssetFileUtil {
 public:
  // Applied to every read asked to decode (needJojo) when set.
  static inline calleeBytes2Bytes b2bSer;
  // Images made from bytes keep no alpha.
  static constexpr eng::TextureFormat FORMAT_NO_ALPHA = eng::TextureFormat::Rgb;
  // Package files go through the request queue (as on a phone, where the package can only be read
  // that way) instead of being read at once. Off on the desktop.
  static inline bool streamViaLoader = false;

  static void FetchRawBytesInStreamAsync(const std::string& relativePath, calleeStrBytes2Void callee, bool needJojo);
  static void FetchStringInStreamAsync(const std::string& relativePath, calleeStr2Void callee, bool needJojo);
  static void FetchTexInStreamAsync(const std::string& relativePath, calleeTex2Void callee);
  static void FetchTexInLocalAsync(const std::string& relativePath, calleeTex2Void callee);
  static void FetchABFromLocal(const std::string& relativePath, calleeAB2Void callee, bool packWithApp);

  static std::vector<uint8_t> ReadRawBytesFromLocal(const std::string& path, bool fullPath, bool needJojo);
  static std::string ReadStrFromLocal(const std::string& path, bool fullPath, bool needJojo);
  static void Save2Local(const std::string& path, const std::vector<uint8_t>& bytes, bool fullPath);
  static void Save2Local(const std::string& path, const std::string& text, bool fullPath);
  static void DelLocalFile(const std::string& path, bool fullPath);

  static void DownloadText(const std::string& url, calleeStr2Void callee, const std::string& pathSave2);
  static void DownloadFile(const std::string& url, calleeStrBytes2Void callee, const std::string& pathSave2);
  static void DownloadFile(const std::string& url, calleeBytes2Void callee, const std::string& pathSave2);

  // Lower-case hex of each digest byte, without leading zeros ("x" format), run together.
  static std::string FetchMd5(const std::vector<uint8_t>& bytes);
  // A texture of FORMAT_NO_ALPHA from PNG or JPEG bytes; null (and a warning) when they are not an image.
  static std::shared_ptr<eng::Texture> LoadImage(const std::vector<uint8_t>& bytes, const std::string& name);

  static std::string StreamingPath(const std::string& relativePath);
  static std::string PersistentPath(const std::string& relativePath);

 private:
  static std::vector<uint8_t> Decode(std::vector<uint8_t> bytes, bool needJojo);
  static std::string LocalPath(const std::string& path, bool fullPath);
};
