#pragma once
// The bus's door trigger: passengers passing it board or get off, the level's finish unloads the
// bus, and a station's trigger makes the bus stop there.
#include "core/DelegateDef.h"
#include "platform/core/Component.h"

class BusDoor : public eng::Component {
 public:
  using calleeEnterDoor = calleeGameObject2Void;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  calleeEnterDoor OnPassengerEnter;
};
