#include "app/farefair/Game.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace ff {

int RunGame(const Options& o) {
  using namespace eng;
  if (!o.contentDir.empty()) Paths::SetContentDir(o.contentDir);
  if (!o.dataDir.empty()) Paths::SetPersistentDir(o.dataDir);
  if (o.resetSave) {
    Prefs::Open(Paths::PersistentDir() / "prefs.db");
    Prefs::DeleteAll();
  }
  if (o.seed) Random::Seed(*o.seed);
  if (!o.lang.empty()) Application::systemLanguage = o.lang;

  const bool virtualClock = o.headless;
  Engine::Init(virtualClock ? std::unique_ptr<Clock>(new VirtualClock()) : std::unique_ptr<Clock>(new SystemClock()));
  if (!LoadScene(o.scene)) {
    Log::Error("cannot start: the scene '{}' did not load", o.scene);
    Engine::Shutdown();
    return 1;
  }
  const int frames = o.frames >= 0 ? o.frames : (o.headless ? 600 : -1);
  for (int i = 0; (frames < 0 || i < frames) && !Application::quitRequested; ++i) Engine::Tick();
  Engine::SendApplicationQuit();
  Engine::Shutdown();
  Prefs::Close();
  std::printf("farefair: %d frames\n", Time::frameCount);
  return 0;
}

}  // namespace ff
