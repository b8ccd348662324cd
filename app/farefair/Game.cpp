#include "app/farefair/Game.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#ifdef FF_HAS_ENG_RENDER
#include "app/farefair/HapticFlash.h"
#include "platform/render/Display.h"
#endif
#include "platform/services/Haptics.h"
#include "app/bot/GameBot.h"
#include "app/farefair/FrameStats.h"
#include "bus/BusGameManager.h"
#include "app/bot/LevelPlaythrough.h"
#include "core/PrefsDef.h"
#include "park/BusParkModel.h"
#include "park/Tourist.h"
#include "services/AdServiceSetup.h"
#include "shell/BootTrace.h"
#include "shell/LangueTool.h"

namespace ff {

// Says how far start-up got and which of its steps this build does not have yet.
static void ReportStartUp() {
  if (BootTrace::steps().empty()) return;
  eng::Log::Info("start-up reached: {}", BootTrace::Last());
  std::string missing;
  for (const std::string& m : BootTrace::missing()) missing += (missing.empty() ? "" : "; ") + m;
  if (!missing.empty()) eng::Log::Warning("start-up went on without: {}", missing);
}

// What the player has after this run: levels passed, park money, unlocked park slots, and the
// visitors alive (how many, their money, how many are inside), which the next run brings back.
static void PrintSummary() {
  const RidesInstSet& slots = BusParkModel::inst()->allRidesInst();
  const auto unlocked = std::count_if(slots.allRides.begin(), slots.allRides.end(),
                                      [](const std::shared_ptr<RidesInst>& r) { return r && r->isUnlocked(); });
  int visitors = 0, visitorMoney = 0, inside = 0;
  for (const auto& t : Tourist::lstAllTourists()) {
    if (!t) continue;
    ++visitors;
    visitorMoney += t->money();
    inside += t->hasJoinPark() ? 1 : 0;
  }
  std::printf("farefair: levels passed %d, money %d, unlocked slots %ld\n", BusGameManager::gameLv - 1,
              BusParkModel::inst()->money(), static_cast<long>(unlocked));
  std::printf("farefair: visitors %d, their money %d, inside the park %d\n", visitors, visitorMoney, inside);
}

int RunGame(const Options& o) {
  using namespace eng;
  if (!o.contentDir.empty()) Paths::SetContentDir(o.contentDir);
  if (!o.dataDir.empty()) Paths::SetPersistentDir(o.dataDir);
  if (o.resetSave) {
    Prefs::Open(Paths::PersistentDir() / "prefs.db");
    Prefs::DeleteAll();
  }
  if (o.level > 0) {
    Prefs::Open(Paths::PersistentDir() / "prefs.db");
    Prefs::SetInt(PrefsDef::CUR_LV, o.level);
  }
  if (o.seed) Random::Seed(*o.seed);
  Log::Info("content from {}", Paths::ContentDir().string());
  LangueTool::forcedCode = o.lang;

  const bool virtualClock = o.headless;
  Engine::Init(virtualClock ? std::unique_ptr<Clock>(new VirtualClock()) : std::unique_ptr<Clock>(new SystemClock()));
#ifdef FF_HAS_ENG_RENDER
  DisplayOptions display;
  display.headless = o.headless;
  display.draw = !(o.headless && o.noDraw && o.screenshot.empty());
  Display::Open(display);
  static HapticFlash flash;  // pulses flash the screen where no rumble motor is found
  flash.Install();
#endif
  Haptics::Open(!o.headless);
  if (o.headless && !o.mixWav.empty()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the null device makes the mix on the game's clock
    Audio::Device().StartRecording();
  }
  // With --levels the bot starts at the first asked level and plays through the real endings
  // until the last one has settled.
  int first = 0, last = 0;
  if (o.autoplay && !o.levels.empty()) {
    if (!LevelPlaythrough::ParseRange(o.levels, first, last)) {
      Log::Error("--levels needs a range such as 1-21, not '{}'", o.levels);
      return 2;
    }
    Prefs::Open(Paths::PersistentDir() / "prefs.db");
    Prefs::SetInt(PrefsDef::CUR_LV, first);
    Prefs::SetInt(PrefsDef::GAME_TYPE, 1);  // the bus first, whatever was played last
  }
  AdServiceSetup::Start(o.ads, o.seed ? *o.seed : 1);
  if (!LoadScene(o.scene)) {
    Log::Error("cannot start: the scene '{}' did not load", o.scene);
    Engine::Shutdown();
    return 1;
  }
  // A level range plays until it is done (or ten game minutes a level); otherwise headless runs
  // stop after ten seconds unless told how long.
  const int rangeFrames = last > 0 ? (last - first + 1) * 36000 : -1;
  const int frames = o.frames >= 0 ? o.frames : (rangeFrames > 0 ? rangeFrames : (o.headless ? 600 : -1));
  GameBot bot({.parkStay = o.parkStay, .lastLevel = last});
  FrameStats stats(o.stats);
  for (int i = 0; (frames < 0 || i < frames) && !Application::quitRequested && !bot.done(); ++i) {
    if (o.autoplay) bot.Step();
    stats.BeginFrame();  // the game's frame, without the bot's part
    Engine::Tick();
    stats.EndFrame();
  }
  ReportStartUp();
  PrintSummary();
  if (!Application::quitRequested) Engine::SendApplicationQuit();  // closing the window already sent it
  bool shotFailed = false;
#ifdef FF_HAS_ENG_RENDER
  if (!o.screenshot.empty()) shotFailed = !Display::SaveScreenshot(o.screenshot);
#endif
  if (o.headless && !o.mixWav.empty() && !Audio::WriteWav(o.mixWav, Audio::Device().recording()))
    Log::Error("could not write the mix to {}", o.mixWav);
  Engine::Shutdown();
  Haptics::Close();
  Haptics::SetFlashHook(nullptr);
  Prefs::Close();
  std::printf("farefair: %d frames\n", Time::frameCount);
  stats.Print();
  if (last > 0 && !bot.done()) {
    std::printf("farefair: the bot did not get through level %d\n", last);
    return 1;
  }
  return shotFailed ? 1 : 0;
}

}  // namespace ff
