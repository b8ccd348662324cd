/*
 * Stores a line's points and keeps the enabled lines in a list that All() exposes. Reads and
 * writes outside the point range are harmless: a write is ignored and a read gives zero.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/render/detail/Registry.h"

namespace eng {

ENG_REGISTER_COMPONENT_AS(LineRenderer, "LineRenderer");

namespace {
std::vector<LineRenderer*>& Enabled() {
  static std::vector<LineRenderer*> list;
  return list;
}
}  // namespace

LineRenderer::~LineRenderer() { detail::Unlist(Enabled(), this, &LineRenderer::_index); }
void LineRenderer::OnEnable() { detail::List(Enabled(), this, &LineRenderer::_index); }
void LineRenderer::OnDisable() { detail::Unlist(Enabled(), this, &LineRenderer::_index); }
const std::vector<LineRenderer*>& LineRenderer::All() { return Enabled(); }

// Existing points are kept, added ones start at zero, and a negative count empties the line.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0)); }

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index >= 0 && index < positionCount()) _positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? _positions[static_cast<size_t>(index)] : Vec3(0);
}

Vec3 LineRenderer::WorldPoint(int index) const {
  const Vec3 p = GetPosition(index);
  // Local points follow the object, so an index out of range gives the transform's own position
  // here, not the world origin.
  return _useWorldSpace ? p : transform()->TransformPoint(p);
}

}  // namespace eng
