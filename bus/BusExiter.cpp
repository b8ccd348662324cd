/*
 * Tells the bus above it in the hierarchy that a station is left once that station's trigger stops
 * overlapping this one.
 */
#include "bus/BusExiter.h"

#include "bus/Bus.h"
#include "bus/BusStation.h"
#include "core/ZellTags.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

void BusExiter::OnTriggerExit(eng::Collider& other) {
  eng::GameObject* obj = other.gameObject();
  if (!obj->CompareTag(ZellTags::BusStation)) return;
  if (Bus* bus = gameObject()->GetComponentInParent<Bus>()) bus->ExitStation(obj->GetComponent<BusStation>());
}

ENG_REGISTER_COMPONENT(BusExiter);
