#pragma once
#include <cstdint>

// One bit of a 32-bit integer; the position is taken modulo 32.
struct BitUtil {
  static int SetBit(int bits, int pos, bool value) {
    const uint32_t mask = 1u << (pos & 31);
    const uint32_t b = static_cast<uint32_t>(bits);
    return static_cast<int>(value ? (b | mask) : (b & ~mask));
  }
  // The masked value itself (the bit's weight, negative for bit 31), not 0/1.
  static int GetBit(int bit, int pos) { return static_cast<int>(static_cast<uint32_t>(bit) & (1u << (pos & 31))); }
};
