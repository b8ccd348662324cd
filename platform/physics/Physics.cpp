/*
 * Forwards the game's static physics calls to the current server. Each goes through
 * PhysicsServer::Get(), which attaches a server if there is none, so even reading gravity() can
 * bring physics into the engine.
 */
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsServer.h"

namespace eng {

// Null for a hit on a trigger too, since attachedRigidbody() gives triggers no body.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Vec3 Physics::gravity() { return PhysicsServer::Get().gravity(); }
void Physics::SetGravity(const Vec3& g) { PhysicsServer::Get().SetGravity(g); }

// The server stores which layers meet, the opposite of ignoring, hence the negation here and
// below. It keeps the low five bits of a layer, so 33 means layer 1.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsServer::Get().SetLayerCollision(a, b, !ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !PhysicsServer::Get().LayersMeet(a, b); }

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit& hit) {
  return PhysicsServer::Get().Raycast(origin, direction, maxDistance, layerMask, hit);
}

int Physics::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask) {
  return PhysicsServer::Get().OverlapSphere(center, radius, out, layerMask);
}

void Physics::SyncTransforms() { PhysicsServer::Get().SyncTransforms(); }
int Physics::objectCount() { return PhysicsServer::Get().objectCount(); }

}  // namespace eng
