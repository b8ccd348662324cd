#pragma once
// What the fuzz targets share: the engine started once on the virtual clock over the shipped
// content, a scratch folder of this process, and the input as text.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace fuzz {

inline bool& Booted() {
  static bool booted = false;
  return booted;
}

// Starts the engine over the content folder ($FF_CONTENT_DIR, else the source tree's) once.
inline void Boot() {
  if (Booted()) return;
  const char* content = std::getenv("FF_CONTENT_DIR");
  eng::Paths::SetContentDir(content ? content : FF_CONTENT_DIR);
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60));
  eng::Log::SetConsoleLevel(eng::LogLevel::Error);
  Booted() = true;
}

// Ends the engine Boot started, with what the inputs left in its world (a scene that loaded, the
// sound objects of the start-up code): the normal build's tests do, so the leak check at exit
// sees only what was really lost.
inline void Shutdown() {
  if (!Booted()) return;
  eng::Engine::Shutdown();
  Booted() = false;
}

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process in the temporary folder.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("ff_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

inline std::filesystem::path WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
  const auto file = Scratch() / name;
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace fuzz
