#include "app/farefair/Game.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#ifdef FF_HAS_ENG_RENDER
#include "platform/render/Display.h"
#endif
#include "bus/AutoPlayer.h"
#include "bus/BusGameManager.h"
#include "bus/LevelPlaythrough.h"
#include "core/PrefsDef.h"
#include "park/BusParkModel.h"
#include "services/AdServiceSetup.h"
#include "shell/BootTrace.h"

namespace ff {

// Says how far start-up got and which of its steps this build does not have yet.
static void ReportStartUp() {
  if (BootTrace::steps().empty()) return;
  eng::Log::Info("start-up reached: {}", BootTrace::Last());
  std::string missing;
  for (const std::string& m : BootTrace::missing()) missing += (missing.empty() ? "" : "; ") + m;
  if (!missing.empty()) eng::Log::Warning("start-up went on without: {}", missing);
}

// What the player has after this run: levels passed, park money and unlocked park slots.
static void PrintSummary() {
  const RidesInstSet& slots = BusParkModel::inst()->allRidesInst();
  const auto unlocked = std::count_if(slots.allRides.begin(), slots.allRides.end(),
                                      [](const std::shared_ptr<RidesInst>& r) { return r && r->isUnlocked(); });
  std::printf("farefair: levels passed %d, money %d, unlocked slots %ld\n", BusGameManager::gameLv - 1,
              BusParkModel::inst()->money(), static_cast<long>(unlocked));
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
  if (!o.lang.empty()) Application::systemLanguage = o.lang;

  const bool virtualClock = o.headless;
  Engine::Init(virtualClock ? std::unique_ptr<Clock>(new VirtualClock()) : std::unique_ptr<Clock>(new SystemClock()));
#ifdef FF_HAS_ENG_RENDER
  DisplayOptions display;
  display.headless = o.headless;
  Display::Open(display);
#endif
  // The bot plays the asked bus levels straight from the game scene, one line per level.
  if (o.autoplay && !o.levels.empty()) {
    int first = 0, last = 0;
    const bool ok = LevelPlaythrough::ParseRange(o.levels, first, last) && LoadScene("Scenes/Gaming.json");
    int reached = 0;
    for (int lv = first; ok && lv <= last; ++lv) {
      const LevelPlaythroughResult r = LevelPlaythrough::Play(lv);
      reached += r.reachedEnd ? 1 : 0;
      std::printf("%s\n", r.Line().c_str());
    }
    Engine::Shutdown();
    Prefs::Close();
    std::printf("farefair: %d of %d levels reached the end\n", reached, ok ? last - first + 1 : 0);
    return ok && reached == last - first + 1 ? 0 : 1;
  }
  AdServiceSetup::Start(o.ads, o.seed ? *o.seed : 1);
  if (!LoadScene(o.scene)) {
    Log::Error("cannot start: the scene '{}' did not load", o.scene);
    Engine::Shutdown();
    return 1;
  }
  const int frames = o.frames >= 0 ? o.frames : (o.headless ? 600 : -1);
  AutoPlayer bot;
  for (int i = 0; (frames < 0 || i < frames) && !Application::quitRequested; ++i) {
    if (o.autoplay) bot.Step();
    Engine::Tick();
  }
  ReportStartUp();
  PrintSummary();
  if (!Application::quitRequested) Engine::SendApplicationQuit();  // closing the window already sent it
  bool shotFailed = false;
#ifdef FF_HAS_ENG_RENDER
  if (!o.screenshot.empty()) shotFailed = !Display::SaveScreenshot(o.screenshot);
#endif
  Engine::Shutdown();
  Prefs::Close();
  std::printf("farefair: %d frames\n", Time::frameCount);
  return shotFailed ? 1 : 0;
}

}  // namespace ff
