#include "park/BusParkManager.h"

#include "park/BusParkModel.h"
#include "platform/core/Reflect.h"

void BusParkManager::Awake() {
  SingletonMonoBase<BusParkManager>::Awake();
  BusParkModel::inst()->Init();
}

// The park's own work (slot states, cached visitors, entering and leaving) comes with the park;
// until then the mode switch's calls land here and change nothing.
void BusParkManager::Init() {}
void BusParkManager::EnterPark(int from) {}
void BusParkManager::ExitPark() {}

ENG_REGISTER_COMPONENT(BusParkManager);
