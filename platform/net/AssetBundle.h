#pragma once
// A bundle file opened from the package data folder or the persistent folder: its bytes, kept
// whole for the reader of the bundle's format.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace eng {

class AssetBundle {
 public:
  // Null when the file cannot be read or is empty.
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file);
  const std::filesystem::path& file() const { return _file; }
  const std::vector<uint8_t>& bytes() const { return _bytes; }

 private:
  std::filesystem::path _file;
  std::vector<uint8_t> _bytes;
};

}  // namespace eng
