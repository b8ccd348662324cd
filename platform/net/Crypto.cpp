/*
 * Wraps OpenSSL's EVP calls for MD5 digests and for AES-CBC in both directions. CipherFor maps a
 * key length to a cipher and so doubles as the key check in Make and AesCbcEncrypt. A decryptor
 * keeps its key, IV and one context; each Decrypt starts that context afresh from the IV, so calls
 * do not chain, but two threads must not use one decryptor at once.
 */
#include "platform/net/Crypto.h"

#include <openssl/evp.h>

namespace eng {
namespace {

const EVP_CIPHER* CipherFor(size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

}  // namespace

std::array<uint8_t, 16> Md5(const uint8_t* data, size_t size) {
  std::array<uint8_t, 16> out{};
  unsigned int len = 0;
  EVP_Digest(data, size, out.data(), &len, EVP_md5(), nullptr);
  return out;
}

std::unique_ptr<AesCbcDecryptor> AesCbcDecryptor::Make(std::vector<uint8_t> key, std::vector<uint8_t> iv) {
  if (!CipherFor(key.size()) || iv.size() != 16) return nullptr;
  auto d = std::unique_ptr<AesCbcDecryptor>(new AesCbcDecryptor());
  d->_key = std::move(key);
  d->_iv = std::move(iv);
  d->_ctx = EVP_CIPHER_CTX_new();
  return d->_ctx ? std::move(d) : nullptr;
}

AesCbcDecryptor::~AesCbcDecryptor() { EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(_ctx)); }

bool AesCbcDecryptor::Decrypt(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
  out.clear();
  // Padded ciphertext has at least one block; the upper bound keeps the size and the spare block
  // within the int lengths EVP takes.
  if (size == 0 || size % 16 != 0 || size > static_cast<size_t>(INT32_MAX - 32)) return false;
  auto* ctx = static_cast<EVP_CIPHER_CTX*>(_ctx);
  if (EVP_DecryptInit_ex(ctx, CipherFor(_key.size()), nullptr, _key.data(), _iv.data()) != 1) return false;
  out.resize(size + 16);
  int n = 0, tail = 0;
  const bool ok = EVP_DecryptUpdate(ctx, out.data(), &n, data, static_cast<int>(size)) == 1 &&
                  EVP_DecryptFinal_ex(ctx, out.data() + n, &tail) == 1;
  if (!ok) {
    out.clear();
    return false;
  }
  // Cuts off the padding and the spare block: 32 bytes holding 20 of plain text give n = 16 and
  // tail = 4.
  out.resize(static_cast<size_t>(n + tail));
  return true;
}

std::vector<uint8_t> AesCbcEncrypt(const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv,
                                   const std::vector<uint8_t>& plain) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (!cipher || iv.size() != 16) return {};
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // Padding adds 1 to 16 bytes: 20 plain bytes become 32, and 16 also become 32.
  std::vector<uint8_t> out(plain.size() + 16);
  int n = 0, tail = 0;
  const bool ok = EVP_EncryptInit_ex(ctx, cipher, nullptr, key.data(), iv.data()) == 1 &&
                  EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), static_cast<int>(plain.size())) == 1 &&
                  EVP_EncryptFinal_ex(ctx, out.data() + n, &tail) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return {};
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

}  // namespace eng
