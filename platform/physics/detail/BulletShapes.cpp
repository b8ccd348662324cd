#include "platform/physics/detail/BulletTypes.h"

#include <algorithm>

#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"

// Bullet shapes of the colliders, and which body a collider joins.
namespace eng::detail {

void MakePrimitive(ColliderProxy& p) {
  const ColliderShape s = p.collider->shape();
  switch (s.kind) {
    case ColliderShape::kBox: p.primitive = new btBoxShape(ToBt(glm::max(glm::abs(s.size) * 0.5f, Vec3(1e-3f)))); break;
    case ColliderShape::kSphere: p.primitive = new btSphereShape(std::max(s.radius, 1e-3f)); break;
    case ColliderShape::kCapsule: {
      const float r = std::max(s.radius, 1e-3f);
      const float h = std::max(s.height - 2 * r, 0.0f);
      if (s.direction == 0)
        p.primitive = new btCapsuleShapeX(r, h);
      else if (s.direction == 2)
        p.primitive = new btCapsuleShapeZ(r, h);
      else
        p.primitive = new btCapsuleShape(r, h);
      break;
    }
    case ColliderShape::kMesh: {
      p.mesh = new btTriangleMesh();
      const auto& v = *s.vertices;
      const auto& ix = *s.indices;
      const auto valid = [&](size_t k) { return ix[k] >= 0 && static_cast<size_t>(ix[k]) < v.size(); };
      const auto at = [&](size_t k) { return ToBt(v[static_cast<size_t>(ix[k])]); };
      for (size_t i = 0; i + 2 < ix.size(); i += 3)  // authored triangles may point past the vertices
        if (valid(i) && valid(i + 1) && valid(i + 2)) p.mesh->addTriangle(at(i), at(i + 1), at(i + 2));
      if (p.mesh->getNumTriangles() == 0)
        p.mesh->addTriangle(btVector3(0, 0, 0), btVector3(0, 0, 0), btVector3(0, 0, 0));
      p.primitive = new btBvhTriangleMeshShape(p.mesh, true);
      break;
    }
  }
}

void FreePrimitive(ColliderProxy& p) {
  delete p.primitive;
  delete p.mesh;
  p.primitive = nullptr;
  p.mesh = nullptr;
}

// A standalone shape is its own primitive, its object placed at the shape's centre (a compound
// of one child would cost every pair it is in far more).
void PlaceStandalone(ColliderProxy& p) {
  const ColliderShape s = p.collider->shape();
  p.center = s.kind == ColliderShape::kMesh ? Vec3(0) : s.center * AbsScale(p.scale);
  p.primitive->setLocalScaling(ToBt(AbsScale(p.scale)));
  p.object->setWorldTransform(Pose(p.pos + p.rot * p.center, p.rot));
  p.object->setInterpolationWorldTransform(p.object->getWorldTransform());
}

// A solid collider joins the Rigidbody on its object, if that body is enabled; meshes stay static.
Rigidbody* BodyFor(const Collider& c) {
  if (c.isTrigger() || dynamic_cast<const MeshCollider*>(&c) || dynamic_cast<const CharacterController*>(&c))
    return nullptr;
  Rigidbody* rb = c.gameObject()->GetComponent<Rigidbody>();
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

}  // namespace eng::detail
