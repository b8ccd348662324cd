#pragma once
// A mono 16-bit 22 050 Hz WAV holding a sine tone, for tests and benchmarks that need a sound
// without a file.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tonewav {

inline std::vector<uint8_t> Tone(float hz, float seconds, float amplitude = 9000) {
  constexpr uint32_t kRate = 22050;
  const uint32_t n = static_cast<uint32_t>(seconds * kRate);
  std::vector<uint8_t> b(44 + 2 * n, 0);
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  std::memcpy(&b[0], "RIFF", 4);
  put(4, static_cast<uint32_t>(b.size() - 8), 4);
  std::memcpy(&b[8], "WAVEfmt ", 8);
  put(16, 16, 4);         // format chunk size
  put(20, 1, 2);          // PCM
  put(22, 1, 2);          // mono
  put(24, kRate, 4);      // samples a second
  put(28, 2 * kRate, 4);  // bytes a second
  put(32, 2, 2);          // bytes a sample
  put(34, 16, 2);         // bits a sample
  std::memcpy(&b[36], "data", 4);
  put(40, 2 * n, 4);
  for (uint32_t i = 0; i < n; ++i) {
    const double s = amplitude * std::sin(6.283185307179586 * hz * i / kRate);
    put(44 + 2 * i, static_cast<uint16_t>(static_cast<int16_t>(s)), 2);
  }
  return b;
}

}  // namespace tonewav
