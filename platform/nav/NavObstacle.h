#pragma once
// A static obstacle (a fence, a hub base, scenery): the footprint of its shape — the solid
// colliders on the object, or its own box `_center`/`_size` in local space — is cut out of the
// walkable ground within its height, and walkers keep their radius away from it. With `_carve`
// false the footprint stays walkable but turns into area `_area` (a zone only some agents enter).
// Counted while active, from the next build (Navigation::Rescan).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class NavObstacle : public Component {
 public:
  bool carve() const { return _carve; }
  int area() const { return _area; }
  const Vec3& center() const { return _center; }
  const Vec3& size() const { return _size; }
  void SetCarve(bool on) { _carve = on; }
  void SetArea(int area) { _area = area; }
  void SetBox(const Vec3& center, const Vec3& size) {
    _center = center;
    _size = size;
  }

  template <class F>
  static void Reflect(F& f) {
    f.Add("_carve", &NavObstacle::_carve).Add("_area", &NavObstacle::_area);
    f.Add("_center", &NavObstacle::_center).Add("_size", &NavObstacle::_size);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _carve = true;
  int _area = 1;  // 0 … 15, when not carving
  Vec3 _center{0};
  Vec3 _size{1};
};

}  // namespace eng
