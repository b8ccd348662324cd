#include "park/BusParkManager.h"

#include "park/BusParkCounter.h"
#include "park/BusParkModel.h"
#include "platform/core/Reflect.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITimers.h"

void BusParkManager::Awake() {
  SingletonMonoBase<BusParkManager>::Awake();
  BusParkModel::inst()->Init();
  eng::UIRoot::inst();  // the UI root drives the UI timers
  _autoSaveTimer = eng::UITimers::Add(5.0f, 0, [this] { OnAutoSaveTick(); }, this);
}

void BusParkManager::OnDestroy() {
  eng::UITimers::Remove(_autoSaveTimer);
  SingletonMonoBase<BusParkManager>::OnDestroy();
}

void BusParkManager::AutoSave(bool byTicker) {
  BusParkModel::inst()->AutoSave();
  if (byTicker) return;
  BusParkCounter::Save2Offline();
  BusParkModel::inst()->SaveTouristData();
}

void BusParkManager::OnApplicationPause(bool paused) {
  if (paused) AutoSave(false);
}

void BusParkManager::OnApplicationFocus(bool focused) {
  if (!focused) AutoSave(false);
}

void BusParkManager::OnApplicationQuit() { AutoSave(false); }

// The park's own work (slot states, cached visitors, entering and leaving) comes with the park;
// until then the mode switch's calls land here and change nothing.
void BusParkManager::Init() {}
void BusParkManager::EnterPark(int from) {}
void BusParkManager::ExitPark() {}

ENG_REGISTER_COMPONENT(BusParkManager);
