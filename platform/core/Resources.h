#pragma once
// The three folders: resources (content/Resources, read by path without extension), the package
// data folder (content/StreamingAssets) and the persistent folder (the user's data folder).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

namespace Paths {
namespace fs = std::filesystem;
void SetContentDir(const fs::path& dir);
// Unless set: $FF_CONTENT_DIR, <prefix>/share/farefair beside an installed <prefix>/bin, the
// content folder of the source tree a build folder sits in, or the one this build was made from.
const fs::path& ContentDir();
fs::path ResourcesDir();
fs::path StreamingAssetsDir();
// $XDG_DATA_HOME/farefair or ~/.local/share/farefair unless set; created on first use.
void SetPersistentDir(const fs::path& dir);
const fs::path& PersistentDir();
}  // namespace Paths

namespace Resources {
// "Sound/button_click" → content/Resources/Sound/button_click.<any extension>; empty when absent.
std::filesystem::path Find(const std::string& path);
std::optional<std::string> LoadText(const std::string& path);
std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
}  // namespace Resources

std::optional<std::string> ReadFileText(const std::filesystem::path& file);
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);
// Writes through a temporary file and a rename, so a crash leaves the old or the new file whole.
bool WriteFileAtomic(const std::filesystem::path& file, const void* data, size_t size);

}  // namespace eng
