#pragma once
// Digests and decryption through OpenSSL.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

std::array<uint8_t, 16> Md5(const uint8_t* data, size_t size);

// AES in CBC mode with PKCS#7 padding; the key length picks AES-128, -192 or -256.
class AesCbcDecryptor {
 public:
  // Null when the key is not 16, 24 or 32 bytes or the IV not 16.
  static std::unique_ptr<AesCbcDecryptor> Make(std::vector<uint8_t> key, std::vector<uint8_t> iv);
  ~AesCbcDecryptor();
  // False (and `out` empty) when the input is not whole blocks or its padding is wrong.
  bool Decrypt(const uint8_t* data, size_t size, std::vector<uint8_t>& out);

 private:
  AesCbcDecryptor() = default;
  std::vector<uint8_t> _key, _iv;
  void* _ctx = nullptr;
};

// The matching encryption, for tools and tests that make protected files.
std::vector<uint8_t> AesCbcEncrypt(const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv,
                                   const std::vector<uint8_t>& plain);

}  // namespace eng
