#include "platform/physics/detail/NullPhysics.h"

#include "platform/physics/CharacterController.h"

namespace eng::detail {

// Nothing stands in the way, and nothing is below.
int NullPhysics::MoveCharacter(CharacterController& cc, const Vec3& delta) {
  cc.transform()->Translate(delta);
  return kCollidedNone;
}

int NullPhysics::OverlapSphere(const Vec3&, float, std::vector<Collider*>& out, int) {
  out.clear();
  return 0;
}

}  // namespace eng::detail
