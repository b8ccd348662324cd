#pragma once
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace eng {

// Which primitive mesh its object draws (with a MeshRenderer beside it).
class MeshFilter : public Component {
 public:
  template <class F>
  static void Reflect(F& f) { f.Add("_mesh", &MeshFilter::_mesh); }
  PrimitiveType mesh() const { return _mesh; }
  void SetMesh(PrimitiveType type) { _mesh = type; }

 private:
  PrimitiveType _mesh = PrimitiveType::Box;
};

}  // namespace eng
