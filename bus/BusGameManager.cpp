#include "bus/BusGameManager.h"

#include <algorithm>

#include "bus/BusModel.h"
#include "bus/EmojiPlayer.h"
#include "bus/ExpressCar.h"
#include "bus/LevelComponents.h"
#include "bus/LevelThemer.h"
#include "bus/PassengerMover.h"
#include "bus/PathRoute.h"
#include "bus/RoadUtils.h"
#include "bus/VehicleBase.h"
#include "core/CamFollower.h"
#include "core/EmbeddedAssetHub.h"
#include "core/MsgType.h"
#include "core/Screens.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflect.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Model.h"
#include "services/AnalysticsUtil.h"
#include "shell/GamingCenter.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&BusGameManager::ResetStatics);
}  // namespace

void BusGameManager::ResetStatics() {
  gameLv = 1;
  isStart = false;
}

namespace {
const char* const CUR_LV_KEY = "cur_lv";
// The services below read the level being played through their hook; the mode switch starts and
// stops bus mode through its own.
const bool kHooked = [] {
  AnalysticsUtil::levelHook = [] { return BusGameManager::gameLv; };
  GamingCenter::busHooks = {
      .start =
          [] {
            if (BusGameManager::inst) BusGameManager::inst->InitGame();
          },
      .stop =
          [] {
            if (!BusGameManager::inst) return;
            BusGameManager::inst->DestoryPlayer();
            BusGameManager::inst->DestoryLevel();
          },
  };
  return true;
}();
}  // namespace

void BusGameManager::Awake() {
  SingletonMonoBase<BusGameManager>::Awake();
  gameLv = static_cast<int>(eng::Prefs::GetInt(CUR_LV_KEY, 1));
  if (MsgType::GAME_LEVEL_CHANGE) MsgType::GAME_LEVEL_CHANGE();
  BusModel::inst()->Init();
  AddHandlers();
}

void BusGameManager::OnDestroy() {
  RemoveHandlers();
  SingletonMonoBase<BusGameManager>::OnDestroy();
}

void BusGameManager::AddHandlers() {
  RemoveHandlers();
  MsgType::BUS_TERMINUS_FINISH += calleeVoid::Of(this, &BusGameManager::OnBusEnd);
  MsgType::BUS_TERMINUS_FAIL += calleeVoid::Of(this, &BusGameManager::OnBusFail);
  MsgType::SHOW_SETTLE += calleeVoid::Of(this, &BusGameManager::OnSettle);
  MsgType::BUS_CHANGED += calleeVoid::Of(this, &BusGameManager::OnBusChanged);
  MsgType::GAME_FAIL += calleeVoid::Of(this, &BusGameManager::OnGameFail);
}

// A destroyed manager must not be called any more, so its handlers leave with it.
void BusGameManager::RemoveHandlers() {
  MsgType::BUS_TERMINUS_FINISH -= calleeVoid::Of(this, &BusGameManager::OnBusEnd);
  MsgType::BUS_TERMINUS_FAIL -= calleeVoid::Of(this, &BusGameManager::OnBusFail);
  MsgType::SHOW_SETTLE -= calleeVoid::Of(this, &BusGameManager::OnSettle);
  MsgType::BUS_CHANGED -= calleeVoid::Of(this, &BusGameManager::OnBusChanged);
  MsgType::GAME_FAIL -= calleeVoid::Of(this, &BusGameManager::OnGameFail);
}

const eng::PrefabRef* BusGameManager::LevelRefFor(int lv) const {
  if (lv <= 1) return &rookieLevel;
  if (arrAllLvs.empty()) return nullptr;
  return &arrAllLvs[static_cast<size_t>((lv - 2) % static_cast<int>(arrAllLvs.size()))];
}

const eng::GameObject* BusGameManager::LevelTemplateFor(int lv) const {
  const eng::PrefabRef* ref = LevelRefFor(lv);
  return ref ? ref->Get() : nullptr;
}

PathRoute* BusGameManager::levelRoute() const {
  eng::GameObject* lv = _objLv.get();
  if (!lv) return nullptr;
  eng::Transform* path = lv->transform()->Find("Path");
  return path ? path->gameObject()->GetComponent<PathRoute>() : nullptr;
}

const eng::GameObject* BusGameManager::PlayerCarTemplate() const {
  const EmbeddedAssetHub* hub = EmbeddedAssetHub::inst.get();
  return hub ? hub->PlayerCar(BusModel::inst()->curBusIdx()) : nullptr;
}

void BusGameManager::AddLike(int delta) {
  _cntLike = std::max(0, _cntLike + delta);
  if (MsgType::LIKE_CHANGE) MsgType::LIKE_CHANGE(delta);
}

void BusGameManager::InitGame() {
  _cntLike = 0;
  if (MsgType::LIKE_CHANGE) MsgType::LIKE_CHANGE(0);
  DestoryLevel();
  RecreatePlayer();
  PassengerMover::CleanAll();
  if (EmojiPlayer* emoji = EmojiPlayer::inst.get()) emoji->Reset();
  InitLv();
  Screens::Open(WindowId::MAIN);
  isStart = false;
  _hasSettled = false;
}

void BusGameManager::OnGameStart() {
  if (isStart) return;
  isStart = true;
  _beginTime = eng::Time::RealtimeNow();
  AnalysticsUtil::CollectMixGameStart(gameLv, false);
}

void BusGameManager::RebirthPlayer(float dis) {
  if (!RefitPlayer()) RecreatePlayer();
  PutPlayerOnRoad(dis);
  if (onBusRevived) onBusRevived();
}

void BusGameManager::DestoryPlayer() {
  eng::GameObject* bus = _objPlayers.get();
  if (!bus) return;
  bus->SetActive(false);
  if (EmojiPlayer* emoji = EmojiPlayer::inst.get()) emoji->OnBusDestory();
  eng::Destroy(bus);
  _objPlayers.Reset();
}

void BusGameManager::DestoryLevel() {
  eng::GameObject* lv = _objLv.get();
  if (!lv) return;
  lv->SetActive(false);
  eng::Destroy(lv);
  _objLv.Reset();
}

void BusGameManager::OnBusEnd() {
  AnalysticsUtil::CollectBusGone(gameLv, 99, 1.0f);
  if (onBusEnded) onBusEnded();
}

void BusGameManager::OnBusFail() {
  Screens::Close(WindowId::MAIN);
  InitGame();
  VehicleBase::freeze = false;
}

void BusGameManager::OnSettle() {
  // The toll gate and the settle message may both report the same empty bus: a level passes once.
  if (_hasSettled) return;
  _hasSettled = true;
  Screens::Close(WindowId::MAIN);
  Screens::Open(WindowId::SETTLE);
  AnalysticsUtil::CollectMixGameEnd(gameLv, static_cast<float>(eng::Time::RealtimeNow() - _beginTime), true, false);
  OnGamePass();
  isStart = false;
}

void BusGameManager::OnGamePass() {
  gameLv += 1;
  eng::Prefs::SetInt(CUR_LV_KEY, gameLv);
  if (MsgType::GAME_LEVEL_CHANGE) MsgType::GAME_LEVEL_CHANGE();
}

// A bus changed during a crash window takes over the recovery where the old one crashed;
// otherwise the old bus's rebuild would never come and the traffic would stay frozen.
void BusGameManager::OnBusChanged() {
  if (Screens::IsOpened(WindowId::SETTLE)) return;
  const ExpressCar* old = _objPlayers ? _objPlayers->GetComponent<ExpressCar>() : nullptr;
  const float recoverLeft = old && old->isCrashed() ? old->recoverLeft() : -1;
  const float crashedAt = old ? old->distance() : 0;
  RecreatePlayer();
  if (recoverLeft < 0) {
    PutPlayerOnRoad(0);
    return;
  }
  PutPlayerOnRoad(crashedAt);
  if (ExpressCar* car = _objPlayers ? _objPlayers->GetComponent<ExpressCar>() : nullptr)
    car->TakeOverRecovery(recoverLeft);
}

void BusGameManager::OnGameFail() {
  Screens::Close(WindowId::MAIN);
  Screens::Open(WindowId::FAIL);
  AnalysticsUtil::CollectMixGameEnd(gameLv, static_cast<float>(eng::Time::RealtimeNow() - _beginTime), false, false);
  isStart = false;
}

void BusGameManager::RecreatePlayer() {
  DestoryPlayer();
  const eng::GameObject* tpl = PlayerCarTemplate();
  if (!tpl) {  // the template's own error names the file and the place
    eng::Log::Error("@BusGameManager no bus to drive: the template of bus {} did not load",
                    BusModel::inst()->curBusIdx());
    return;
  }
  _objPlayers = eng::Instantiate(tpl);
  _objPlayersTpl = tpl;
  if (CamFollower* cam = CamFollower::inst.get()) cam->player = _objPlayers;
}

// Building a bus takes about a thousand heap blocks, too many for the frame that recovers a crash.
bool BusGameManager::RefitPlayer() {
  ExpressCar* car = _objPlayers ? _objPlayers->GetComponent<ExpressCar>() : nullptr;
  if (!car || _objPlayersTpl != PlayerCarTemplate()) return false;
  if (EmojiPlayer* emoji = EmojiPlayer::inst.get()) emoji->OnBusDestory();  // they stay at the crash
  car->Refit();
  return true;
}

void BusGameManager::InitLv() {
  const eng::PrefabRef* ref = LevelRefFor(gameLv);
  if (ref && ref->path != _lvTemplate) ReleaseBuiltLevel();  // a level played again keeps its own
  const eng::GameObject* tpl = ref ? ref->Get() : nullptr;
  if (!tpl) {
    eng::Log::Error("@BusGameManager no road for level {}: its template did not load", gameLv);
    return;
  }
  _lvTemplate = ref->path;
  const eng::Transform* road = tpl->transform()->Find("Road");
  const eng::Model* model = road ? road->gameObject()->GetComponent<eng::Model>() : nullptr;
  _lvRoadModel = model ? model->path() : std::string();
  _objLv = eng::Instantiate(tpl);
  AlignLevel2End();
  if (LevelThemer* themer = LevelThemer::inst.get()) themer->Init(_objLv->GetComponent<LevelInfo>());
  PathRoute* route = levelRoute();
  if (ExpressCar* car = _objPlayers ? _objPlayers->GetComponent<ExpressCar>() : nullptr) {
    if (route) car->EnterRoad(route);
  }
}

// Each level has a template and a road model of its own, a few megabytes together, which nothing
// else uses: kept, every level played would add its own. The copy of the old level is already
// gone from the world at the end of this frame, before anything is drawn again.
void BusGameManager::ReleaseBuiltLevel() {
  if (!_lvTemplate.empty()) eng::Templates::Release(_lvTemplate);
  if (!_lvRoadModel.empty()) eng::Models::Release(_lvRoadModel);
  _lvTemplate.clear();
  _lvRoadModel.clear();
}

void BusGameManager::AlignLevel2End() {
  eng::GameObject* lv = _objLv.get();
  eng::GameObject* end = _tlEnd.get();
  eng::Transform* in = lv ? lv->transform()->Find("Finish/In") : nullptr;
  if (!end || !in) return;
  eng::GameObject* out = eng::GameObject::Create("Out", lv->transform());
  out->transform()->SetPosition(in->position());
  out->transform()->SetRotation(in->rotation());
  out->transform()->SetLocalScale(in->lossyScale());
  RoadUtils::AlignChild2(lv->transform(), out->transform(), end->transform());
}

void BusGameManager::PutPlayerOnRoad(float dis) {
  ExpressCar* car = _objPlayers ? _objPlayers->GetComponent<ExpressCar>() : nullptr;
  PathRoute* route = levelRoute();
  if (!car || !route) return;
  car->EnterRoad(route);
  car->Teleport(dis);
}

ENG_REGISTER_COMPONENT(BusGameManager);
