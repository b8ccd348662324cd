/*
 * Fills the static clip slots and plays from them through SoundTool. Init asks for each clip in
 * the table, and an arriving clip is stored in its slot and started if PlayTune last asked for
 * that slot. A tune can therefore be requested before its clip is there. ResetStatics empties the
 * slots and clears the Init flag, so the next run loads again.
 */
#include "core/SoundCache.h"

#include <utility>

#include "core/AssetManager.h"
#include "core/SoundTool.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Time.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&SoundCache::ResetStatics);
}  // namespace

void SoundCache::ResetStatics() {
  for (Clip* c : {&click, &clock, &vip,   &fly0, &fly1,  &fly2,         &fly3,       &engine,      &horn,    &brake,
                  &door,  &board, &crash, &coin, &coins, &cashRegister, &windowOpen, &windowClose, &tuneBus, &tunePark})
    c->reset();
  _hasInit = false;
  _wantedTune = nullptr;
}

namespace {

struct Entry {
  const char* url;
  SoundCache::Clip* slot;
};

// `click` is not listed, so Init does not load it and allLoaded does not wait for it.
const Entry kClips[] = {
    {"Sound/one_min_passed", &SoundCache::clock},
    {"Sound/vip", &SoundCache::vip},
    {"Sound/fly0", &SoundCache::fly0},
    {"Sound/fly1", &SoundCache::fly1},
    {"Sound/fly2", &SoundCache::fly2},
    {"Sound/fly3", &SoundCache::fly3},
    {"Sound/engine", &SoundCache::engine},
    {"Sound/horn", &SoundCache::horn},
    {"Sound/brake", &SoundCache::brake},
    {"Sound/door", &SoundCache::door},
    {"Sound/board", &SoundCache::board},
    {"Sound/crash", &SoundCache::crash},
    {"Sound/coin", &SoundCache::coin},
    {"Sound/coins", &SoundCache::coins},
    {"Sound/cash_register", &SoundCache::cashRegister},
    {"Sound/window_open", &SoundCache::windowOpen},
    {"Sound/window_close", &SoundCache::windowClose},
    {"Sound/tune_bus", &SoundCache::tuneBus},
    {"Sound/tune_park", &SoundCache::tunePark},
};

}  // namespace

void SoundCache::Init() {
  if (_hasInit) return;
  _hasInit = true;
  // The clock is asked for in the background; the others (about a megabyte, read in a few
  // milliseconds) are read now, so no load is still in flight when a short run ends.
  for (const Entry& e : kClips) {
    Clip* slot = e.slot;
    // The callback may run after Init has returned; the captured pointer still holds then, because
    // the slots are statics.
    AssetManager<eng::AudioClip>::LoadResource(e.url, std::function<void(Clip)>([slot](Clip c) {
                                                 *slot = std::move(c);
                                                 if (_wantedTune == slot) PlayTune(slot);
                                               }),
                                               slot == &clock);
  }
}

bool SoundCache::allLoaded() {
  for (const Entry& e : kClips)
    if (!*e.slot) return false;
  return true;
}

void SoundCache::Play(const std::shared_ptr<eng::AudioClip>& clip) {
  if (clip) SoundTool::inst()->PlaySoundEffect(clip, false);
}

void SoundCache::Play(const std::shared_ptr<eng::AudioClip>& clip, float minGap) {
  if (!clip) return;
  struct Last {
    const eng::AudioClip* clip = nullptr;
    double at = 0;
  };
  static Last last[32];
  const double now = eng::Time::RealtimeNow();
  Last* slot = nullptr;
  for (Last& l : last)
    if (l.clip == clip.get() || (!slot && !l.clip)) slot = &l;
  // With 32 other clips remembered, entry 0 is given up for this one.
  if (!slot) slot = &last[0];
  // A refused call leaves the stored time alone, so steady calls still play: with a gap of 0.1 and
  // a start at 5.00, 5.05 is refused and 5.12 plays. A clock reading earlier than the stored time
  // does not block the clip.
  if (slot->clip == clip.get() && now >= slot->at && now - slot->at < minGap) return;
  *slot = {clip.get(), now};
  Play(clip);
}

void SoundCache::PlayTune(const Clip* slot) {
  // Remembered even when the clip is still empty, for the callback in Init. Null clears the
  // request but does not stop the music.
  _wantedTune = slot;
  if (slot && *slot) SoundTool::inst()->PlayMusic(*slot);
}
