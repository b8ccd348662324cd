/*
 * Turns a running slot number into grid coordinates and then into a local position by scaling with
 * the item size.
 */
#include "park/VirtualMatrix.h"

#include "platform/core/Random.h"
#include "platform/core/Reflect.h"

void VirtualMatrix::Awake() {
  _cntMax = _sizeMatirx.x * _sizeMatirx.y * _sizeMatirx.z;
  _sizeFlat = _sizeMatirx.x * _sizeMatirx.z;
}

glm::ivec3 VirtualMatrix::IdxInMatrix(int i) const {
  const int flat = std::max(1, _sizeMatirx.x * _sizeMatirx.z);
  const int z = std::max(1, _sizeMatirx.z);
  // With the default 3 x 6 x 4 grid a layer holds 12 slots: slot 17 leaves r = 5, giving x 1,
  // layer 1, z 1, so its position is (0.6, 0.26, 0.3).
  const int r = i % flat;
  return {r / z, i / flat, r % z};
}

eng::Vec3 VirtualMatrix::PosInMatrix(int i) const {
  const int flat = _sizeMatirx.x * _sizeMatirx.z;
  const int max = flat * _sizeMatirx.y;
  if (i > max) i = max - eng::Random::Range(0, std::max(1, flat));  // beyond the grid: a slot near the top
  const glm::ivec3 idx = IdxInMatrix(std::max(0, i));
  return {idx.x * _itemSize.x, idx.y * _itemSize.y, idx.z * _itemSize.z};
}

ENG_REGISTER_COMPONENT(VirtualMatrix);
