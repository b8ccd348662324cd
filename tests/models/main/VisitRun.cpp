// One run of the game's mode switch and park models in a process of its own, on a virtual clock
// and the settings store of a given data folder. The park-visit test starts it several times on
// one folder, as a player closes and reopens the game.
//
//   models_visit first-visit DIR EARN SECONDS VISITORS   enter the park from a level, quit there
//   models_visit start DIR EARN SECONDS quit|leave       start up as usual; quit, or take the bus
//
// Prints one JSON line: the mode the run started in and whether a stored visit was waiting.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/PrefsDef.h"
#include "park/BusParkCounter.h"
#include "park/BusParkModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "services/AnalysticsUtil.h"
#include "shell/GamingCenter.h"

namespace {

// The park manager's save points on pause, focus loss and quit (it owns them in the game).
class ParkSavePoints : public eng::Component {
 public:
  void OnApplicationPause(bool paused) override {
    if (paused) Save();
  }
  void OnApplicationFocus(bool focused) override {
    if (!focused) Save();
  }
  void OnApplicationQuit() override { Save(); }

 private:
  static void Save() {
    BusParkModel::inst()->AutoSave();
    BusParkModel::inst()->SaveTouristData();
    BusParkCounter::Save2Offline();
  }
};

void RunFor(double seconds) {
  const int frames = int(seconds * 60 + 0.5);
  eng::Engine::TickFrames(frames);
}

// Money collected in the park, in notes of 5 as the avatar picks them up.
void Earn(int amount) {
  for (; amount >= 5; amount -= 5) BusParkModel::inst()->HFT(5);
  if (amount > 0) BusParkModel::inst()->HFT(amount);
}

int Usage() {
  std::fprintf(stderr,
               "usage: models_visit first-visit DIR EARN SECONDS VISITORS | start DIR EARN SECONDS quit|leave\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) return Usage();
  const std::string step = argv[1];
  const std::string dir = argv[2];
  const int earn = std::atoi(argv[3]);
  const double seconds = std::atof(argv[4]);
  const std::string last = argv[5];
  if (step != "first-visit" && step != "start") return Usage();

  eng::Paths::SetPersistentDir(dir);
  if (!eng::Prefs::Open(std::filesystem::path(dir) / "prefs.db")) return 1;
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60));
  eng::Engine::Tick();
  AnalysticsUtil::Init();  // the outside services are up before the game is entered

  eng::GameObject* scene = eng::GameObject::Create("Gaming");
  scene->AddComponent<ParkSavePoints>();
  GamingCenter* center = scene->AddComponent<GamingCenter>();
  BusParkModel::inst()->Init();  // the park manager's creation loads the model
  const bool offlineAtStart = eng::Prefs::HasKey(PrefsDef::COUNTER_OFFLINE);

  if (step == "first-visit") {
    for (int i = std::atoi(last.c_str()); i > 0; --i) BusParkModel::inst()->ApplyTouristData()->money = 10;
    center->JoinIdle(1);
  } else {
    center->EnterGame();
  }
  const bool startedInPark = GamingCenter::isIdleMode();
  if (startedInPark) Earn(earn);
  RunFor(seconds);
  if (step == "start" && last == "leave") center->JoinBus(2);

  eng::Engine::SendApplicationQuit();
  eng::Engine::Shutdown();
  eng::Prefs::Close();
  std::printf("%s\n",
              nlohmann::json{{"startedInPark", startedInPark}, {"offlineAtStart", offlineAtStart}}.dump().c_str());
  return 0;
}
