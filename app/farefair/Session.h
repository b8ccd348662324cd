#pragma once
// What --record, --replay and --hash-every add to a run of the game. A recording keeps what the
// run starts from and every frame's time and input; a replay starts from the same store, seed
// and wall-clock time, feeds the recorded input on the recorded frame times (a virtual clock) and
// compares the state hash with the recorded one wherever the recording has one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/farefair/Options.h"
#include "app/farefair/SessionTape.h"
#include "platform/core/Engine.h"

namespace ff {

class Session final : public eng::System {
 public:
  ~Session() override;
  // Reads the recording to replay (and moves the saves to a folder of their own unless
  // --data-dir names one); false with `error` when it cannot be read.
  bool Prepare(const Options& options, std::string& error);
  bool replaying() const { return _tape.has_value(); }
  // What the run starts from: the recording's when replaying, else the options'.
  uint64_t seed() const;
  std::string lang() const;
  const std::string& ads() const { return _tape ? _tape->start.ads : _options.ads; }
  const std::string& scene() const { return _tape ? _tape->start.scene : _options.scene; }
  // The engine's clock: the recorded frame times when replaying; read once a frame when recording.
  std::unique_ptr<eng::Clock> MakeClock() const;
  // Frames to run: a replay runs as many as were recorded.
  int Frames(int asked) const;

  // After Engine::Init and the writes the options make: pins the wall clock, puts the recorded
  // store in place (or keeps the store for the recording) and starts hearing or feeding input.
  bool Begin();
  // After every frame: its time, and the state hash every N frames.
  void AfterFrame();
  // Prints what a replay found; 1 when it went another way than the recording, else 0.
  int Finish();

  void BeginFrame() override;  // feeds the recorded input of this frame; moves the wall clock on

 private:
  void CheckHash(int frame, uint64_t hash);

  Options _options;
  std::optional<SessionTape> _tape;
  SessionWriter _writer;
  bool _recording = false;
  bool _pinned = false;
  double _utcStart = 0;
  int _hashEvery = 0;
  size_t _nextEvent = 0, _nextHash = 0;
  int _compared = 0, _differ = 0, _firstDiffer = 0;
  std::filesystem::path _ownDataDir, _previousDataDir;
};

}  // namespace ff
