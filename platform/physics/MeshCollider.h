#pragma once
// A triangle mesh, static only (a Rigidbody on the same object does not take it). Built from a
// primitive ("plane": 10 x 10 in X/Z like the renderer's plane, "box": unit cube) or from
// authored vertices and triangle indices.
#include <string>

#include "platform/physics/Collider.h"

namespace eng {

class MeshCollider : public Collider {
 public:
  const std::string& primitive() const { return _primitive; }
  void SetPrimitive(const std::string& name);
  void SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices);
  const std::vector<Vec3>& vertices() const;
  const std::vector<int>& indices() const;
  ColliderShape shape() const override;

  template <class F>
  static void Reflect(F& f) {
    Collider::Reflect(f);
    f.Add("primitive", &MeshCollider::_primitive);
    f.Add("vertices", &MeshCollider::_vertices).Add("indices", &MeshCollider::_indices);
  }

 private:
  std::string _primitive;
  std::vector<Vec3> _vertices;
  std::vector<int> _indices;
};

}  // namespace eng
