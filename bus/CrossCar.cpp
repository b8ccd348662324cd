#include "bus/CrossCar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Rigidbody.h"

void CrossCar::Awake() {
  LoopVehicle::Awake();
  _rbCar = gameObject()->GetComponent<eng::Rigidbody>();
  // The lane ends become local to the parent once, here; without a parent, world and local space
  // are the same.
  if (eng::Transform* parent = transform()->parent()) {
    tlBegin = parent->InverseTransformPoint(tlBegin);
    tlEnd = parent->InverseTransformPoint(tlEnd);
  }
}

ENG_REGISTER_COMPONENT(CrossCar);
