#pragma once
// A recorded session: what it started from (seed, content version, language, ads, start scene,
// wall-clock start, the whole store) and what happened in it (every frame's time, every input
// event with its frame, the state hash every N frames). The file is JSON lines: the start first,
// then one line per frame, event and hash, written as they happen, so a session that dies keeps
// what it had played.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Prefs.h"

namespace ff {

struct SessionStart {
  uint64_t seed = 0;
  std::string content;  // ContentVersion() of the folder it played
  std::string lang, ads, scene;
  double utc = 0;    // the wall clock at frame 0
  int64_t zone = 0;  // the local time zone, seconds east of UTC
  int hashEvery = 0;
  std::vector<eng::Prefs::Entry> store;
};

struct SessionTape {
  SessionStart start;
  std::vector<double> frameTimes;  // the clock at frames 1, 2, ...
  std::vector<eng::InputEvent> events;
  std::vector<std::pair<int, uint64_t>> hashes;  // frame, state hash

  // Reads a recording; none, with `error` naming the file and the line, when it is not one.
  static std::optional<SessionTape> Read(const std::filesystem::path& file, std::string& error);
};

// Writes a session as it is played.
class SessionWriter final : public eng::InputListener {
 public:
  // False when the file cannot be written.
  bool Open(const std::filesystem::path& file, const SessionStart& start);
  void Close();
  void OnInput(const eng::InputEvent& event) override;
  void Frame(int frame, double time);
  void Hash(int frame, uint64_t hash);

 private:
  std::FILE* _file = nullptr;
};

// A 64-bit digest of every file under the content folder (paths and bytes), as 16 hex digits.
std::string ContentVersion(const std::filesystem::path& contentDir);

}  // namespace ff
