/*
 * Sorts what touches the door by its tag: a passenger goes out through the callback, while a
 * finish or a station is handed to the Bus found among the door's parents.
 */
#include "bus/BusDoor.h"

#include "bus/Bus.h"
#include "bus/BusStation.h"
#include "core/ZellTags.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

void BusDoor::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* obj = other.gameObject();
  if (obj->CompareTag(ZellTags::Passenger)) {
    if (OnPassengerEnter) OnPassengerEnter(obj);
  } else if (obj->CompareTag(ZellTags::Finish)) {
    Bus* bus = gameObject()->GetComponentInParent<Bus>();
    if (bus) {
      eng::Transform* t = obj->transform();
      // The ending point is the finish's first child if it has one, else the finish itself, and it
      // is set before the unloading starts.
      bus->posEnding = t->children().empty() ? t->position() : t->GetChild(0)->position();
      bus->UnloadAll();
    }
    obj->SetActive(false);  // the finish is used once
  } else if (obj->CompareTag(ZellTags::BusStation)) {
    if (Bus* bus = gameObject()->GetComponentInParent<Bus>()) bus->EnterStation(obj->GetComponent<BusStation>());
  }
}

void BusDoor::OnTriggerExit(eng::Collider& other) {
  if (!other.gameObject()->CompareTag(ZellTags::Finish)) return;
  if (Bus* bus = gameObject()->GetComponentInParent<Bus>()) bus->OpenTheDoor(false);
}

ENG_REGISTER_COMPONENT(BusDoor);
