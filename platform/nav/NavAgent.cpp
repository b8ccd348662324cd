#include "platform/nav/NavAgent.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

namespace eng {

NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(const Vec3& target) {
  _destination = target;
  _hasDestination = true;
  return false;
}
void NavAgent::ResetPath() { _hasDestination = false; }
bool NavAgent::pathPending() const { return false; }
bool NavAgent::reachedDestination() const { return false; }
float NavAgent::remainingDistance() const { return 0; }
Vec3 NavAgent::velocity() const { return Vec3(0); }
void NavAgent::SetSpeed(float speed) { _speed = speed; }
void NavAgent::SetAcceleration(float acceleration) { _acceleration = acceleration; }
void NavAgent::SetCanMove(bool on) { _canMove = on; }
void NavAgent::SetAreaMask(int mask) { _areaMask = mask; }
void NavAgent::Warp(const Vec3& position) { transform()->SetPosition(position); }
bool NavAgent::isOnNavMesh() const { return false; }
void NavAgent::OnEnable() {}
void NavAgent::OnDisable() {}

ENG_REGISTER_COMPONENT(NavAgent);

}  // namespace eng
