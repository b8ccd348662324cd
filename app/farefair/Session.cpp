/*
 * Runs a game as a plain, recorded or replayed session. Prepare must come first, because the seed,
 * language, scene and clock getters answer from the tape once it is loaded. Begin then sets up the
 * store, wall clock and input, and registers the session as an engine system. On each frame
 * BeginFrame moves the wall clock and feeds taped input, and AfterFrame writes or compares the
 * outcome. Finish releases the global hooks and turns the comparison into the result.
 */
#include "app/farefair/Session.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "app/farefair/StateHash.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ReplayClock.h"
#include "platform/core/Resources.h"
#include "platform/core/WallClock.h"
#include "shell/LangueTool.h"

namespace ff {
namespace {
constexpr int kRecordedHashEvery = 60;  // a recording keeps a hash this often unless told otherwise
}

// Repeats the unhooking of Finish for a run that ends before reaching it; otherwise the engine and
// the input would keep pointers to a destroyed object.
Session::~Session() {
  eng::Engine::RemoveSystem(this);
  eng::Input::SetListener(nullptr);
  eng::Input::HoldLive(false);
}

bool Session::Prepare(const Options& o, std::string& error) {
  _options = o;
  _recording = !o.record.empty();
  _hashEvery = o.hashEvery > 0 ? o.hashEvery : (_recording ? kRecordedHashEvery : 0);
  if (o.replay.empty()) return true;
  _tape = SessionTape::Read(o.replay, error);
  if (!_tape) return false;
  // Without --hash-every the recording's own interval applies, so the hashes line up. An explicit
  // interval compares only shared frames: 50 against a taped 60 meets at 300, 600 and so on.
  if (o.hashEvery <= 0) _hashEvery = _tape->start.hashEvery;
  if (o.dataDir.empty()) {
    // A replay never touches the player's own save.
    _previousDataDir = eng::Paths::PersistentDir();
    _ownDataDir = std::filesystem::temp_directory_path() / ("farefair_replay_" + std::to_string(::getpid()));
    std::filesystem::create_directories(_ownDataDir);
    eng::Paths::SetPersistentDir(_ownDataDir);
  }
  return true;
}

uint64_t Session::seed() const {
  if (_tape) return _tape->start.seed;
  return _options.seed.value_or(eng::Random::kDefaultSeed);
}

std::string Session::lang() const {
  if (_tape) return _tape->start.lang;
  // A recording names the language it played in, so a replay elsewhere plays the same texts.
  return _options.lang.empty() && _recording ? LangueTool::GetSystemDefaultLangue() : _options.lang;
}

std::unique_ptr<eng::Clock> Session::MakeClock() const {
  if (_tape) return std::make_unique<eng::ReplayClock>(_tape->frameTimes);
  std::unique_ptr<eng::Clock> base;
  if (_options.headless)
    base = std::make_unique<eng::VirtualClock>();
  else
    base = std::make_unique<eng::SystemClock>();
  if (!_recording) return base;
  return std::make_unique<eng::FrameClock>(std::move(base));
}

int Session::Frames(int asked) const { return _tape ? static_cast<int>(_tape->frameTimes.size()) : asked; }

bool Session::Begin() {
  using eng::WallClock;
  // Headless runs, recordings and replays see a wall clock that moves with the game's clock.
  _pinned = _tape || _recording || _options.headless;
  if (_tape) {
    _utcStart = _tape->start.utc;
    WallClock::SetLocalOffset(_tape->start.zone);
    eng::Prefs::Open(eng::Paths::PersistentDir() / "prefs.db");
    eng::Prefs::Replace(_tape->start.store);
    const std::string content = ContentVersion(eng::Paths::ContentDir());
    if (content != _tape->start.content)
      eng::Log::Warning("replay: recorded on content {}, playing on {}; it may go another way", _tape->start.content,
                        content);
    eng::Input::HoldLive(true);
  } else if (_pinned) {
    _utcStart = std::floor(WallClock::UtcNow());
  }
  if (_pinned) WallClock::SetUtcNow(_utcStart);
  eng::Engine::AddSystem(this, -1000);
  if (!_recording) return true;
  // The store entries are copied at this point, so whatever was stored before Begin belongs to the
  // recorded start.
  SessionStart start{seed(),
                     ContentVersion(eng::Paths::ContentDir()),
                     lang(),
                     ads(),
                     scene(),
                     _utcStart,
                     WallClock::LocalOffset(static_cast<int64_t>(_utcStart)),
                     _hashEvery,
                     eng::Prefs::Entries()};
  // On failure the session is still registered as a system; Finish or the destructor takes it out
  // again.
  if (!_writer.Open(_options.record, start)) {
    eng::Log::Error("record: cannot write {}", _options.record);
    return false;
  }
  eng::Input::SetListener(&_writer);
  return true;
}

void Session::BeginFrame() {
  // The elapsed time is added to the fixed start instead of to the previous value, so rounding
  // errors do not pile up over a long run.
  if (_pinned) eng::WallClock::SetUtcNow(_utcStart + eng::Time::realtimeSinceStartup);
  if (!_tape) return;
  const auto& events = _tape->events;
  // The cursor only moves forward, which relies on the tape being sorted by frame. Using <= also
  // delivers events stamped before the first frame, such as frame 0, on the first call.
  while (_nextEvent < events.size() && events[_nextEvent].frame <= eng::Time::frameCount)
    eng::Input::Apply(events[_nextEvent++]);
}

void Session::AfterFrame() {
  const int frame = eng::Time::frameCount;
  if (_recording) _writer.Frame(frame, eng::Time::realtimeSinceStartup);
  if (_hashEvery <= 0 || frame % _hashEvery != 0) return;
  const uint64_t hash = StateHash();
  // Printing depends on the option, not on the interval in use, so the default interval of a
  // recording stays silent.
  if (_options.hashEvery > 0)
    std::printf("farefair: frame %d hash %016llx\n", frame, static_cast<unsigned long long>(hash));
  if (_recording) _writer.Hash(frame, hash);
  if (_tape) CheckHash(frame, hash);
}

// Advances a cursor through the taped hashes and counts a comparison only on an exact frame match.
// With hashes at 60 and 120, a call for frame 100 skips 60, stops at 120 and returns without
// counting.
void Session::CheckHash(int frame, uint64_t hash) {
  const auto& hashes = _tape->hashes;
  while (_nextHash < hashes.size() && hashes[_nextHash].first < frame) ++_nextHash;
  if (_nextHash >= hashes.size() || hashes[_nextHash].first != frame) return;
  ++_compared;
  if (hashes[_nextHash].second == hash) return;
  // Only the first difference is printed, as it shows where the runs parted; later ones are just
  // counted for Finish.
  if (_differ++ == 0) {
    _firstDiffer = frame;
    std::printf("farefair: replay differs at frame %d: hash %016llx, recorded %016llx\n", frame,
                static_cast<unsigned long long>(hash), static_cast<unsigned long long>(hashes[_nextHash].second));
  }
}

int Session::Finish() {
  eng::Engine::RemoveSystem(this);
  eng::Input::SetListener(nullptr);
  eng::Input::HoldLive(false);
  _writer.Close();
  if (_pinned) eng::WallClock::Reset();
  // The path is set only when Prepare made a temporary folder, so a folder named with --data-dir
  // is left in place. The error code overload keeps a failed removal from throwing.
  if (!_ownDataDir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(_ownDataDir, ec);
    eng::Paths::SetPersistentDir(_previousDataDir);
    _ownDataDir.clear();
  }
  if (!_tape) return 0;
  if (_differ > 0) {
    std::printf("farefair: replay went another way: %d of %d hashes differ, the first at frame %d\n", _differ,
                _compared, _firstDiffer);
    return 1;
  }
  std::printf("farefair: replay matched the recording: %d hashes over %zu frames\n", _compared,
              _tape->frameTimes.size());
  return 0;
}

}  // namespace ff
