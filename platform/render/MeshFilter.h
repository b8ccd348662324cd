#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/render/Mesh.h"

namespace eng {

// A mesh of a loaded model, named in content as "Models/BusCity#Body" (the model's resource path
// and the node whose mesh it is). A name that cannot be found is refused with the file and node.
struct MeshRef {
  MeshId id = ~MeshId(0);  // none: the filter's primitive draws
  std::string name;
  bool valid() const { return id != ~MeshId(0); }
  bool operator==(const MeshRef&) const = default;
};

template <>
struct FieldTraits<MeshRef> : PlainCopy<MeshRef> {
  static void Load(MeshRef& v, const Json& j, LoadContext& c);
};

// Which mesh its object draws (with a MeshRenderer beside it): a primitive, or a model's mesh.
class MeshFilter : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_mesh", &MeshFilter::_mesh).Add("_model", &MeshFilter::_model);
  }
  PrimitiveType mesh() const { return _mesh; }
  void SetMesh(PrimitiveType type) {
    _mesh = type;
    _model = {};
  }
  void SetMesh(MeshId id, std::string name = {}) { _model = {id, std::move(name)}; }
  MeshId meshId() const { return _model.valid() ? _model.id : static_cast<MeshId>(_mesh); }

 private:
  PrimitiveType _mesh = PrimitiveType::Box;
  MeshRef _model;
};

}  // namespace eng
