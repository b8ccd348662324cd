/*
 * Hides every look before showing the random pick, so the active states set in the template do not
 * matter.
 */
#include "bus/CarOutLook.h"

#include "platform/core/Random.h"
#include "platform/core/Reflect.h"

void CarOutLook::Start() {
  if (_arrAllCars.empty()) return;
  for (auto& look : _arrAllCars)
    if (look) look->SetActive(false);
  auto& pick = _arrAllCars[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(_arrAllCars.size())))];
  if (pick) pick->SetActive(true);
}

ENG_REGISTER_COMPONENT(CarOutLook);
