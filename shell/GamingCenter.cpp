/*
 * Switches the game scene between park and bus through the hooks, the camera and the tune.
 * EnterGame picks the first mode from the one Awake read, and JoinIdle and JoinBus do the
 * switching. Both store the new mode before they call the hook that starts it, so that hook
 * already sees it through typeGame.
 */
#include "shell/GamingCenter.h"

#include "core/CamFollower.h"
#include "core/PrefsDef.h"
#include "core/SoundCache.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflect.h"
#include "platform/core/RunStatics.h"
#include "shell/BootTrace.h"

namespace {
// The constant exists for its initializer, which registers the reset while static objects are set
// up.
const bool kStaticsReset = eng::RunStatics::OnShutdown(&GamingCenter::ResetStatics);
}  // namespace

void GamingCenter::ResetStatics() { _typeGame = GameType::BUS; }

void GamingCenter::Awake() {
  SingletonMonoBase<GamingCenter>::Awake();
  // A missing entry counts as BUS, and EnterGame takes any value other than IDLE to the bus as
  // well.
  _typeGame = static_cast<GameType>(eng::Prefs::GetInt(PrefsDef::GAME_TYPE, static_cast<int>(GameType::BUS)));
}

void GamingCenter::StoreGameType(GameType type) {
  _typeGame = type;
  eng::Prefs::SetInt(PrefsDef::GAME_TYPE, static_cast<int>(type));
}

void GamingCenter::EnterGame() {
  BootTrace::Step("GamingCenter.EnterGame");
  if (parkHooks.init) parkHooks.init();
  // A park with nobody in it is no place to start: the bus brings the visitors.
  if (_typeGame == GameType::IDLE && parkHooks.hasVisitors && parkHooks.hasVisitors()) {
    BootTrace::Step("GamingCenter.JoinIdle(0)");
    JoinIdle(0);
  } else {
    BootTrace::Step("GamingCenter.JoinBus(0)");
    JoinBus(0);
  }
  if (parkHooks.initGuide) parkHooks.initGuide();
}

void GamingCenter::JoinIdle(int from) {
  eng::Log::Info("@GamingCenter JoinIdle({})", from);
  StoreGameType(GameType::IDLE);
  if (busHooks.stop) busHooks.stop();
  if (parkHooks.enter) parkHooks.enter(from);
  ZoomCamera(ZOOM_PARK);
  SoundCache::PlayTune(&SoundCache::tunePark);
  if (parkHooks.joined) parkHooks.joined(from);
}

void GamingCenter::JoinBus(int from) {
  eng::Log::Info("@GamingCenter JoinBus({})", from);
  // Runs before the mode is stored, so the hook still sees the old one. With 0 there is no park
  // visit to end.
  if (from != 0 && parkHooks.leave) parkHooks.leave(from);
  StoreGameType(GameType::BUS);
  if (busHooks.start) busHooks.start();
  if (parkHooks.exit) parkHooks.exit();
  ZoomCamera(ZOOM_BUS);
  SoundCache::PlayTune(&SoundCache::tuneBus);
}

void GamingCenter::ZoomCamera(int preset) {
  // A preset without an element in the list leaves the camera as it is: with one element, ZOOM_BUS
  // (1) is skipped.
  if (!CamFollower::inst || preset >= int(_arrZoomer.size())) return;
  CamFollower::inst->Zooming(_arrZoomer[size_t(preset)].get());
}

ENG_REGISTER_COMPONENT(GamingCenter);
