#pragma once
// The decoder for protected files: a file that starts with the marker bytes is AES-CBC encrypted
// (PKCS#7 padding) after the marker; any other file passes unchanged. The key, IV and marker come
// from the caller of InitSushi; none is built in.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AesCbcDecryptor;
}

class JojoSishimi {
 public:
  // Stores the three as UTF-8 bytes and installs Cuisine as AssetFileUtil::b2bSer.
  static void InitSushi(const std::string& key, const std::string& iv, const std::string& marker);
  static std::vector<uint8_t> Cuisine(const std::vector<uint8_t>& raw);
  // Forgets key, IV, marker and decoder, and takes the decoder out of AssetFileUtil.
  static void Reset();

 private:
  static inline std::vector<uint8_t> _mustard;   // key
  static inline std::vector<uint8_t> _soySauce;  // IV
  static inline std::vector<uint8_t> _seaweed;   // marker
  static inline size_t _incision = 0;            // marker length
  static std::unique_ptr<eng::AesCbcDecryptor>& Decryptor();
};
