#pragma once
// A resource read as it is stored: its bytes, and the same bytes as UTF-8 text.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct TextAsset {
  std::string name;
  std::vector<uint8_t> bytes;
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

}  // namespace eng
