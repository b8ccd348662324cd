#pragma once
// A grid of slots in the object's local space, filled row by row within a layer and then layer by
// layer upwards.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class VirtualMatrix : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_itemSize", &VirtualMatrix::_itemSize).Add("_sizeMatirx", &VirtualMatrix::_sizeMatirx);
  }

  // (x, layer, z) of slot i.
  glm::ivec3 IdxInMatrix(int i) const;
  // Local position of slot i; past the grid, a random slot of the top layer.
  virtual eng::Vec3 PosInMatrix(int i) const;
  int cntMax() const { return _cntMax; }
  // Slots of the full grid, known before the matrix wakes.
  int cntCapacity() const { return _sizeMatirx.x * _sizeMatirx.y * _sizeMatirx.z; }
  int sizeFlat() const { return _sizeFlat; }

  void Awake() override;

 protected:
  eng::Vec3 _itemSize{0.6f, 0.26f, 0.3f};
  glm::ivec3 _sizeMatirx{3, 6, 4};
  int _cntMax = 0;
  int _sizeFlat = 0;
};
