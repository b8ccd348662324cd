/*
 * Forwards a component's walking requests to NavWorld under the id it gets in OnEnable. While
 * disabled the id is null, and each method falls back to the agent's own fields and transform or
 * reports nothing.
 */
#include "platform/nav/NavAgent.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavWorld.h"

namespace eng {

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() { _id = NavWorld::Get().AddAgent(*this); }

void NavAgent::OnDisable() {
  NavWorld::Get().RemoveAgent(_id);
  _id = {};
}

bool NavAgent::SetDestination(const Vec3& target) {
  if (!_id) {  // disabled: remembered for when it walks again
    _destination = target;
    _hasDestination = true;
    return false;
  }
  return NavWorld::Get().SetDestination(_id, target);
}

void NavAgent::ResetPath() {
  _hasDestination = false;
  if (_id) NavWorld::Get().ResetPath(_id);
}

bool NavAgent::pathPending() const { return _id && NavWorld::Get().PathPending(_id); }

bool NavAgent::reachedDestination() const {
  if (!_hasDestination) return false;
  // Without a crowd slot the straight line to the destination stands in for the path length.
  if (!_id) return remainingDistance() <= _stoppingDistance;
  return NavWorld::Get().Reached(_id);
}

float NavAgent::remainingDistance() const {
  if (!_hasDestination) return 0;
  if (!_id) return glm::distance(transform()->position(), _destination);
  return NavWorld::Get().RemainingDistance(_id);
}

Vec3 NavAgent::velocity() const { return _id && _canMove ? NavWorld::Get().Velocity(_id) : Vec3(0); }

void NavAgent::SetSpeed(float speed) {
  _speed = speed;
  if (_id) NavWorld::Get().ParamsChanged(_id);
}

void NavAgent::SetAcceleration(float acceleration) {
  _acceleration = acceleration;
  if (_id) NavWorld::Get().ParamsChanged(_id);
}

// Only the field changes; unlike the speed setters, this does not notify the navigation world.
void NavAgent::SetCanMove(bool on) { _canMove = on; }

void NavAgent::SetAreaMask(int mask) {
  if (_areaMask == mask) return;
  _areaMask = mask;
  if (_id) NavWorld::Get().AreaMaskChanged(_id);
}

void NavAgent::Warp(const Vec3& position) {
  // A disabled agent goes to exactly this position, with no search for the nearest point on the
  // mesh.
  if (_id)
    NavWorld::Get().Warp(_id, position);
  else
    transform()->SetPosition(position);
}

bool NavAgent::isOnNavMesh() const { return _id && NavWorld::Get().OnMesh(_id); }

ENG_REGISTER_COMPONENT(NavAgent);

}  // namespace eng
