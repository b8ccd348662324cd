#pragma once
// Marks its object's shape as ground to walk on: the solid colliders on the object (box, sphere,
// capsule as their boxes, mesh as its triangles), or, without one, its own box `_center`/`_size`
// in the object's local space (the default is the unit box of a box mesh). Faces flatter than the
// build's slope limit become walkable, so a box gives its top face. Counted while active.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class NavSurface : public Component {
 public:
  int area() const { return _area; }
  const Vec3& center() const { return _center; }
  const Vec3& size() const { return _size; }
  void SetArea(int area) { _area = area; }
  void SetBox(const Vec3& center, const Vec3& size) {
    _center = center;
    _size = size;
  }

  template <class F>
  static void Reflect(F& f) {
    f.Add("_area", &NavSurface::_area).Add("_center", &NavSurface::_center).Add("_size", &NavSurface::_size);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _area = 0;  // 0 … 15
  Vec3 _center{0};
  Vec3 _size{1};
};

}  // namespace eng
