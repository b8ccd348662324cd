/*
 * Keeps a static list of vehicles and runs each one through a few flags. MoveChecking sets
 * _isMoving, after which Update calls the subclass's Moving every frame unless traffic is frozen
 * or the vehicle has crashed. OnCrashed ends that and leaves the push to the next FixedUpdate.
 */
#include "bus/VehicleBase.h"

#include <algorithm>

#include "bus/ExpressGlobal.h"
#include "core/ZellTags.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void VehicleBase::Awake() {
  ZellTagger::Awake();
  for (auto& v : _lstAllVehicle)
    if (v.get() == this) return;
  _lstAllVehicle.push_back(this);
}

void VehicleBase::OnDestroy() {
  // Dead references are swept out along with this vehicle.
  std::erase_if(_lstAllVehicle, [this](const eng::Ref<VehicleBase>& v) { return !v || v.get() == this; });
}

void VehicleBase::MoveChecking(float curDistance) {
  for (auto& ref : _lstAllVehicle) {
    VehicleBase* v = ref.get();
    if (v && !v->_isMoving && curDistance >= v->distance2Move) v->_isMoving = true;
  }
}

void VehicleBase::Update() {
  if (!freeze && _isMoving && !_isCrashed) {
    // Set before Moving, so an override can read this frame's speed.
    _curVelocity = desireVelocity;
    Moving();
  } else {
    _curVelocity = 0;
  }
}

void VehicleBase::FixedUpdate() {
  if (!_needExplosion) return;
  if (auto* rb = gameObject()->GetComponent<eng::Rigidbody>())
    rb->AddExplosionForce(_forceCrashed, ExpressGlobal::lastCrashPos, 0, 0.8f, eng::ForceMode::Impulse);
  // Cleared even without a rigidbody, so one crash gives at most one push.
  _needExplosion = false;
}

void VehicleBase::OnCrashed() {
  gameObject()->tag = ZellTags::Untagged;
  _isCrashed = true;
  _needExplosion = true;
  if (auto* c = gameObject()->GetComponent<eng::Collider>()) c->SetTrigger(false);
  // A kinematic body ignores forces, so it must be freed before FixedUpdate applies the impulse.
  if (auto* rb = gameObject()->GetComponent<eng::Rigidbody>()) rb->SetKinematic(false);
  eng::Destroy(gameObject(), ExpressGlobal::ITEM_DESTORY_DELAY);
}

eng::Vec3 VehicleBase::ParentDirection(const eng::Vec3& local) const {
  eng::Transform* parent = transform()->parent();
  return parent ? parent->TransformDirection(local) : local;
}

void VehicleBase::FaceLane() {
  const eng::Vec3 d = ParentDirection(tlEnd - tlBegin);
  // Equal begin and end points give no direction, and the facing stays as it was.
  if (glm::dot(d, d) > 1e-10f) transform()->SetForward(d);
}
