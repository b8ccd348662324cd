/*
 * Spawns the passengers in Start and keeps references to them, which CatchBus and BusGone walk
 * later. A passenger destroyed in between leaves an empty reference, which both skip.
 */
#include "bus/BusStation.h"

#include "bus/BusGameManager.h"
#include "bus/ExpressGlobal.h"
#include "bus/PassengerMover.h"
#include "bus/RectSlotArea.h"
#include "core/ZellTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "services/AnalysticsUtil.h"

BusStation::BusStation() { zellTag = ZellTags::BusStation; }

void BusStation::Start() { SpawnPassengers(); }

void BusStation::SpawnPassengers() {
  const ExpressGlobal* global = ExpressGlobal::inst.get();
  const eng::GameObject* prefab = global ? global->prefabsPassenger.Get() : nullptr;
  if (cntPassengers > 0 && !prefab) {
    eng::Log::Warning("BusStation: no passenger template, {} passengers not spawned", cntPassengers);
    return;
  }
  eng::Transform* area = _sitArea ? _sitArea->transform() : transform();
  for (int i = 0; i < cntPassengers; ++i) {
    // The point lies in a unit square around the area's origin, so the area's own transform sets
    // the real size and direction. Braces evaluate left to right, which fixes the order of the two
    // draws.
    const eng::Vec3 local{eng::Random::Range(-0.5f, 0.5f), 0.f, eng::Random::Range(-0.5f, 0.5f)};  // x drawn first
    eng::GameObject* obj = eng::Instantiate(prefab, area->TransformPoint(local), eng::Quat(1, 0, 0, 0));
    if (auto* p = obj ? obj->GetComponent<PassengerMover>() : nullptr) _lstPassengers.emplace_back(p);
  }
}

void BusStation::CatchBus() {
  if (_objBroke) _objBroke->SetActive(false);
  for (auto& ref : _lstPassengers)
    if (PassengerMover* p = ref.get()) p->CatchBus();
}

void BusStation::BusGone() {
  int aboard = 0;
  for (auto& ref : _lstPassengers)
    if (PassengerMover* p = ref.get(); p && !p->MissingBus()) ++aboard;
  // The share is of the configured count, not of the passengers still present: 4 aboard of 10
  // gives 0.4. A station without passengers reports 0 instead of dividing by zero.
  _lastBoardRatio = cntPassengers > 0 ? static_cast<float>(aboard) / static_cast<float>(cntPassengers) : 0.f;
  AnalysticsUtil::CollectBusGone(BusGameManager::gameLv, idxInLevel, _lastBoardRatio);
}

ENG_REGISTER_COMPONENT(BusStation);
