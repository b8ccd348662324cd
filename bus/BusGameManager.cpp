#include "bus/BusGameManager.h"

#include "core/MsgType.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace {
const char* const CUR_LV_KEY = "cur_lv";
}

void BusGameManager::Awake() {
  SingletonMonoBase<BusGameManager>::Awake();
  gameLv = static_cast<int>(eng::Prefs::GetInt(CUR_LV_KEY, 1));
  if (MsgType::GAME_LEVEL_CHANGE) MsgType::GAME_LEVEL_CHANGE();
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

const eng::GameObject* BusGameManager::LevelTemplateFor(int lv) const {
  if (lv <= 1) return rookieLevel.Get();
  if (arrAllLvs.empty()) return nullptr;
  return arrAllLvs[static_cast<size_t>((lv - 2) % static_cast<int>(arrAllLvs.size()))].Get();
}

PathRoute* BusGameManager::levelRoute() const { return nullptr; }

void BusGameManager::InitGame() {
  DestoryLevel();
  RecreatePlayer();
  InitLv();
  isStart = false;
}

void BusGameManager::OnGameStart() {
  if (isStart) return;
  isStart = true;
  _beginTime = eng::Time::RealtimeNow();
}

void BusGameManager::RebirthPlayer(float dis) {
  RecreatePlayer();
  PutPlayerOnRoad(dis, true);
}

void BusGameManager::DestoryPlayer() {
  eng::GameObject* bus = _objPlayers.get();
  if (!bus) return;
  bus->SetActive(false);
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

void BusGameManager::OnBusEnd() {}

void BusGameManager::OnBusFail() { InitGame(); }

void BusGameManager::OnSettle() {
  OnGamePass();
  isStart = false;
}

void BusGameManager::OnGamePass() {
  gameLv += 1;
  eng::Prefs::SetInt(CUR_LV_KEY, gameLv);
  if (MsgType::GAME_LEVEL_CHANGE) MsgType::GAME_LEVEL_CHANGE();
}

void BusGameManager::OnBusChanged() {
  RecreatePlayer();
  PutPlayerOnRoad(0, true);
}

void BusGameManager::OnGameFail() { isStart = false; }

void BusGameManager::RecreatePlayer() { DestoryPlayer(); }

void BusGameManager::InitLv() {
  const eng::GameObject* tpl = LevelTemplateFor(gameLv);
  if (!tpl) return;
  _objLv = eng::Instantiate(tpl);
  AlignLevel2End();
}

void BusGameManager::AlignLevel2End() {}

void BusGameManager::PutPlayerOnRoad(float dis, bool teleport) {}

ENG_REGISTER_COMPONENT(BusGameManager);
