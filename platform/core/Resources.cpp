/*
 * Chooses the folders for content and user data, and reads and writes whole files. Both folders
 * sit in function-local statics where an empty path means not chosen yet: the first ContentDir or
 * PersistentDir call settles a default, which stays until a setter replaces it. Resource lookups
 * go from ContentDir through Find, which turns a path into a file, to the plain readers at the
 * end.
 */
#include "platform/core/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/core/Log.h"

#ifndef FF_CONTENT_DIR
#define FF_CONTENT_DIR "content"
#endif

namespace eng {
namespace Paths {
namespace {

fs::path& Content() {
  static fs::path dir;
  return dir;
}
fs::path& Persistent() {
  static fs::path dir;
  return dir;
}

// An installed game (<prefix>/bin/farefair) reads <prefix>/share/farefair; one run from a build
// folder reads the source tree's content above it.
fs::path DefaultContent() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("FF_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For /usr/bin/farefair this gives /usr/share/farefair. Its Scenes folder must exist too, or
    // the search goes on.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "farefair";
    if (fs::exists(installed / "Scenes", ec)) return installed;
    // The nearest folder wins: from /src/game/build it tries /src/game/build/content, then
    // /src/game/content.
    for (fs::path at = exe.parent_path(); !at.empty() && at != at.root_path(); at = at.parent_path())
      if (fs::exists(at / "content" / "Scenes", ec)) return at / "content";
  }
  return FF_CONTENT_DIR;
}

}  // namespace

// An empty path brings the default search back on the next ContentDir call.
void SetContentDir(const fs::path& dir) { Content() = dir; }

const fs::path& ContentDir() {
  if (Content().empty()) Content() = DefaultContent();
  return Content();
}

fs::path ResourcesDir() { return ContentDir() / "Resources"; }
fs::path StreamingAssetsDir() { return ContentDir() / "StreamingAssets"; }

void SetPersistentDir(const fs::path& dir) { Persistent() = dir; }

const fs::path& PersistentDir() {
  fs::path& dir = Persistent();
  if (dir.empty()) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
      dir = fs::path(xdg) / "farefair";
    else if (const char* home = std::getenv("HOME"); home && *home)
      dir = fs::path(home) / ".local/share/farefair";
    else
      dir = fs::temp_directory_path() / "farefair";
  }
  // Runs on each call, so a folder deleted meanwhile comes back. A failure is not reported here;
  // it shows when a write fails.
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}

}  // namespace Paths

namespace Resources {

std::filesystem::path Find(const std::string& path) {
  namespace fs = std::filesystem;
  // Two dots anywhere refuse the path, even inside a name such as "a..b".
  if (path.empty() || path.find("..") != std::string::npos) return {};
  const fs::path base = Paths::ResourcesDir() / path;
  std::error_code ec;
  // A path that already carries its extension matches here.
  if (fs::is_regular_file(base, ec)) return base;
  const fs::path dir = base.parent_path();
  const std::string stem = base.filename().string();
  if (!fs::is_directory(dir, ec)) return {};
  std::vector<fs::path> hits;
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().stem() == stem) hits.push_back(e.path());
  if (hits.empty()) return {};
  // Directory order is unspecified; sorting makes the pick repeatable, click.ogg before click.wav.
  std::sort(hits.begin(), hits.end());
  return hits.front();
}

std::optional<std::string> LoadText(const std::string& path) {
  const auto file = Find(path);
  if (file.empty()) return std::nullopt;
  return ReadFileText(file);
}

std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path) {
  const auto file = Find(path);
  if (file.empty()) return std::nullopt;
  return ReadFileBytes(file);
}

}  // namespace Resources

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteFileAtomic(const std::filesystem::path& file, const void* data, size_t size) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // The temporary file lies beside the target because a rename cannot cross file systems.
  const auto tmp = file.string() + ".tmp";
  {
    // The inner block closes the stream, flushing its buffer, before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) return false;
  }
  std::filesystem::rename(tmp, file, ec);
  if (ec) Log::Warning("could not write {}: {}", file.string(), ec.message());
  return !ec;
}

}  // namespace eng
