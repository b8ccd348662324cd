#include "shell/GamingCenter.h"

#include "bus/BusGameManager.h"
#include "bus/CamFollower.h"
#include "bus/CamZoomer.h"
#include "core/PrefsDef.h"
#include "core/SoundCache.h"
#include "park/BusParkCounter.h"
#include "park/BusParkManager.h"
#include "park/BusParkModel.h"
#include "park/GuideManager.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflect.h"
#include "services/AnalysticsUtil.h"
#include "shell/BootTrace.h"


void GamingCenter::Awake() {
  SingletonMonoBase<GamingCenter>::Awake();
  _typeGame = static_cast<GameType>(eng::Prefs::GetInt(PrefsDef::GAME_TYPE, static_cast<int>(GameType::BUS)));
}

void GamingCenter::StoreGameType(GameType type) {
  _typeGame = type;
  eng::Prefs::SetInt(PrefsDef::GAME_TYPE, static_cast<int>(type));
}

void GamingCenter::EnterGame() {
  BootTrace::Step("GamingCenter.EnterGame");
  if (BusParkManager::inst) BusParkManager::inst->Init();
  // A park with nobody in it is no place to start: the bus brings the visitors.
  if (_typeGame == GameType::IDLE && BusParkModel::inst()->hasTouristInCached()) {
    BootTrace::Step("GamingCenter.JoinIdle(0)");
    JoinIdle(0);
  } else {
    BootTrace::Step("GamingCenter.JoinBus(0)");
    JoinBus(0);
  }
  if (GuideManager::inst) GuideManager::inst->Init();
}

void GamingCenter::JoinIdle(int from) {
  eng::Log::Info("@GamingCenter JoinIdle({})", from);
  StoreGameType(GameType::IDLE);
  if (BusGameManager::inst) {
    BusGameManager::inst->DestoryPlayer();
    BusGameManager::inst->DestoryLevel();
  }
  if (BusParkManager::inst) BusParkManager::inst->EnterPark(from);
  ZoomCamera(ZOOM_PARK);
  SoundCache::PlayTune(&SoundCache::tunePark);
  // A new visit starts now; at start-up it continues the one the last run was closed in.
  BusParkCounter::Join(from == 0);
  AnalysticsUtil::CollectMixGameStart(BusGameManager::gameLv - 1, true);
}

void GamingCenter::JoinBus(int from) {
  eng::Log::Info("@GamingCenter JoinBus({})", from);
  if (from != 0) BusParkCounter::Leave(from);
  StoreGameType(GameType::BUS);
  if (BusGameManager::inst) BusGameManager::inst->InitGame();
  if (BusParkManager::inst) BusParkManager::inst->ExitPark();
  ZoomCamera(ZOOM_BUS);
  SoundCache::PlayTune(&SoundCache::tuneBus);
}

void GamingCenter::ZoomCamera(int preset) {
  if (!CamFollower::inst || preset >= int(_arrZoomer.size())) return;
  CamFollower::inst->Zooming(_arrZoomer[size_t(preset)].get());
}

ENG_REGISTER_COMPONENT(GamingCenter);
