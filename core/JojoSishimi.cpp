/*
 * Turns protected file contents into plain bytes through a hook in AssetFileUtil. InitSushi stores
 * the key material and installs Cuisine as that hook; Cuisine builds the decryptor on the first
 * marked file and keeps it for later ones. Reset undoes both.
 */
#include "core/JojoSishimi.h"

#include <algorithm>

#include "core/AssetFileUtil.h"
#include "platform/core/Log.h"
#include "platform/net/Crypto.h"

std::unique_ptr<eng::AesCbcDecryptor>& JojoSishimi::Decryptor() {
  static std::unique_ptr<eng::AesCbcDecryptor> decryptor;
  return decryptor;
}

void JojoSishimi::InitSushi(const std::string& key, const std::string& iv, const std::string& marker) {
  _mustard.assign(key.begin(), key.end());
  _soySauce.assign(iv.begin(), iv.end());
  _seaweed.assign(marker.begin(), marker.end());
  _incision = _seaweed.size();
  // Drops the decryptor built from the former key, so the next marked file builds one from the new
  // values.
  Decryptor().reset();
  AssetFileUtil::b2bSer = calleeBytes2Bytes::Of(&JojoSishimi::Cuisine);
}

void JojoSishimi::Reset() {
  _mustard.clear();
  _soySauce.clear();
  _seaweed.clear();
  _incision = 0;
  Decryptor().reset();
  AssetFileUtil::b2bSer.Clear();
}

std::vector<uint8_t> JojoSishimi::Cuisine(const std::vector<uint8_t>& raw) {
  if (raw.empty()) return {};
  // The size is tested first because the comparison would read past the end of a file shorter than
  // the marker.
  if (raw.size() < _incision || !std::equal(_seaweed.begin(), _seaweed.end(), raw.begin())) return raw;
  auto& decryptor = Decryptor();
  if (!decryptor) decryptor = eng::AesCbcDecryptor::Make(_mustard, _soySauce);
  if (!decryptor) {
    eng::Log::Error("JojoSishimi: the key must be 16, 24 or 32 bytes and the IV 16");
    return {};
  }
  std::vector<uint8_t> plain;
  // The marker is not part of the ciphertext, so decryption starts after it.
  if (!decryptor->Decrypt(raw.data() + _incision, raw.size() - _incision, plain)) {
    eng::Log::Error("JojoSishimi: a protected file of {} bytes could not be decrypted", raw.size());
    return {};
  }
  return plain;
}
