/*
 * Reads the whole file before making the bundle, so one returned by Open holds at least one byte.
 */
#include "platform/net/AssetBundle.h"

#include "platform/core/Resources.h"

namespace eng {

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
  auto bytes = ReadFileBytes(file);
  if (!bytes || bytes->empty()) return nullptr;
  auto b = std::make_shared<AssetBundle>();
  b->_file = file;
  b->_bytes = std::move(*bytes);
  return b;
}

}  // namespace eng
