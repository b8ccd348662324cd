/*
 * On waking, copies one authored road distance into each one-way vehicle found below it, so they
 * share one trigger point.
 */
#include "bus/DelayBommer.h"

#include <vector>

#include "bus/OneWayVehicle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void DelayBommer::Awake() {
  std::vector<OneWayVehicle*> vehicles;
  gameObject()->GetComponentsInChildren(vehicles, true);
  for (OneWayVehicle* v : vehicles) v->distance2Move = distance2Crash;
}

ENG_REGISTER_COMPONENT(DelayBommer);
