#include "app/farefair/Game.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsServer.h"
#ifdef FF_HAS_ENG_RENDER
#include "app/farefair/HapticFlash.h"
#include "platform/render/Display.h"
#endif
#include "app/bot/GameBot.h"
#include "app/bot/LevelPlaythrough.h"
#include "app/farefair/FrameStats.h"
#include "app/farefair/SaveAcks.h"
#include "app/farefair/Session.h"
#include "bus/BusGameManager.h"
#include "core/PrefsDef.h"
#include "park/BusParkModel.h"
#include "platform/services/Haptics.h"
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
// visitors kept (how many, their money, how many are inside), which the next run brings back.
static void PrintSummary() {
  const RidesInstSet& slots = BusParkModel::inst()->allRidesInst();
  const auto unlocked = std::count_if(slots.allRides.begin(), slots.allRides.end(),
                                      [](const std::shared_ptr<RidesInst>& r) { return r && r->isUnlocked(); });
  // The visitors' records: the ones the next run brings back (a visitor who is done with every
  // ride and walking out has none).
  int visitors = 0, visitorMoney = 0, inside = 0;
  for (const auto& data : BusParkModel::inst()->lstCurCachedTouristData()) {
    if (!data || data->money <= 0) continue;
    ++visitors;
    visitorMoney += data->money;
    inside += data->markToured != 0 ? 1 : 0;
  }
  std::printf("farefair: levels passed %d, money %d, unlocked slots %ld\n", BusGameManager::gameLv - 1,
              BusParkModel::inst()->money(), static_cast<long>(unlocked));
  std::printf("farefair: visitors %d, their money %d, inside the park %d\n", visitors, visitorMoney, inside);
}

// The writes the options make to the store before the game starts.
static bool ApplySaveOptions(const Options& o, int& first, int& last) {
  using namespace eng;
  if (o.resetSave) {
    Prefs::Open(Paths::PersistentDir() / "prefs.db");
    Prefs::DeleteAll();
  }
  if (o.level > 0) {
    Prefs::Open(Paths::PersistentDir() / "prefs.db");
    Prefs::SetInt(PrefsDef::CUR_LV, o.level);
  }
  // With --levels the bot starts at the first asked level and plays through the real endings
  // until the last one has settled.
  if (o.autoplay && !o.levels.empty()) {
    if (!LevelPlaythrough::ParseRange(o.levels, first, last)) {
      Log::Error("--levels needs a range such as 1-21, not '{}'", o.levels);
      return false;
    }
    Prefs::Open(Paths::PersistentDir() / "prefs.db");
    Prefs::SetInt(PrefsDef::CUR_LV, first);
    Prefs::SetInt(PrefsDef::GAME_TYPE, 1);  // the bus first, whatever was played last
  }
  return true;
}

static void OpenDevices(const Options& o) {
#ifdef FF_HAS_ENG_RENDER
  eng::DisplayOptions display;
  display.headless = o.headless;
  display.draw = !(o.headless && o.noDraw && o.screenshot.empty());
  display.paced = !o.uncapped;
  eng::Display::Open(display);
  static HapticFlash flash;  // pulses flash the screen where no rumble motor is found
  flash.Install();
#endif
  eng::Haptics::Open(!o.headless);
#ifdef FF_HAS_ENG_PHYSICS
  if (o.headless && o.noPhysics) eng::PhysicsServer::Use(eng::PhysicsBackend::None);
#endif
  if (o.headless && !o.mixWav.empty()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the null device makes the mix on the game's clock
    eng::Audio::Device().StartRecording();
  }
}

namespace {

// What one run of the game holds. It outlives RunGame where the frames come from the browser.
struct GameRun {
  Options options;
  Session session;
  SaveAcks acks;
  std::optional<GameBot> gameBot;
  std::optional<FrameStats> stats;
  bool bot = false;
  int frames = -1, last = 0, played = 0, exitCode = 0;
};

// One frame of the game (and of the bot); false once the run is over.
bool PlayFrame(GameRun& r) {
  if ((r.frames >= 0 && r.played >= r.frames) || eng::Application::quitRequested || r.gameBot->done()) return false;
  if (r.bot) r.gameBot->Step();
  r.stats->BeginFrame();  // the game's frame, without the bot's part
  eng::Engine::Tick();
  r.stats->EndFrame();
  r.session.AfterFrame();
  ++r.played;
  return true;
}

int FinishRun(GameRun& r) {
  using namespace eng;
  const Options& o = r.options;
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
  r.acks.Stop();
  const int replayed = r.session.Finish();
  std::printf("farefair: %d frames\n", Time::frameCount);
  r.stats->Print();
  if (r.bot && r.last > 0 && !r.gameBot->done()) {
    std::printf("farefair: the bot did not get through level %d\n", r.last);
    return 1;
  }
  return shotFailed || replayed != 0 ? 1 : 0;
}

}  // namespace

int RunGame(const Options& o) {
  using namespace eng;
  // The rest of what an earlier run in this process changed went back at its engine's shutdown;
  // the start-up trace is read after a run, so it starts over here.
  BootTrace::Reset();
  if (!o.contentDir.empty()) Paths::SetContentDir(o.contentDir);
  if (!o.dataDir.empty()) Paths::SetPersistentDir(o.dataDir);
  auto run = std::make_shared<GameRun>();
  run->options = o;
  Session& session = run->session;
  std::string error;
  if (!session.Prepare(o, error)) {
    Log::Error("cannot replay: {}", error);
    return 2;
  }
  int first = 0, last = 0;
  const bool bot = o.autoplay && !session.replaying();  // a replay plays the bot's recorded input
  if (o.printSaves) run->acks.Start();
  if (!ApplySaveOptions(o, first, last)) return 2;
  Random::Seed(session.seed());
  Log::Info("content from {}", Paths::ContentDir().string());
  LangueTool::forcedCode = session.lang();
  Engine::Init(session.MakeClock());
  OpenDevices(o);
  if (!session.Begin()) {
    Engine::Shutdown();
    return 2;
  }
  AdServiceSetup::Start(session.ads(), session.seed());
  if (!LoadScene(session.scene())) {
    Log::Error("cannot start: the scene '{}' did not load", session.scene());
    Engine::Shutdown();
    session.Finish();
    return 1;
  }
  // A level range plays until it is done (or ten game minutes a level); otherwise headless runs
  // stop after ten seconds unless told how long.
  const int rangeFrames = bot && last > 0 ? (last - first + 1) * 36000 : -1;
  run->frames = session.Frames(o.frames >= 0 ? o.frames : (rangeFrames > 0 ? rangeFrames : (o.headless ? 600 : -1)));
  run->bot = bot;
  run->last = last;
  run->gameBot.emplace(GameBot::Settings{.parkStay = o.parkStay, .lastLevel = bot ? last : 0});
  run->stats.emplace(o.stats);
  MainLoop::Run([run] { return PlayFrame(*run); }, [run] { run->exitCode = FinishRun(*run); });
  return run->exitCode;
}

}  // namespace ff
