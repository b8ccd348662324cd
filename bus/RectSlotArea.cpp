/*
 * Hands out places in a rectangle in random order. Awake lays out a grid of cell centres and
 * shuffles it, Start adds the places of a linked area, and ApplySitIdx walks the list with a
 * cursor. A slot is an index into that list, so it loses its meaning when FreeAll rebuilds and
 * reshuffles the places.
 */
#include "bus/RectSlotArea.h"

#include "core/ZellListExtend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"

void RectSlotArea::Awake() {
  _idx1stEmpty = 0;
  _overflow = 0;
  _taken.clear();
  _lstSitLocalPos.clear();
  const int cols = static_cast<int>(_vecSize.x), rows = static_cast<int>(_vecSize.y);
  // Centres lie within -0.5 to 0.5, leaving the real size to the transform: 4 columns give x at
  // -0.375, -0.125, 0.125 and 0.375.
  for (int i = 0; i < cols; ++i)
    for (int j = 0; j < rows; ++j)
      _lstSitLocalPos.emplace_back((i + 0.5f) / static_cast<float>(cols) - 0.5f, 0.f,
                                   (j + 0.5f) / static_cast<float>(rows) - 0.5f);
  ZellListExtend::Shuffle(_lstSitLocalPos);
}

void RectSlotArea::Start() {
  const RectSlotArea* extend = _areaExtend.get();
  if (extend && extend != this) {
    // The linked area's Awake must have filled its list by now; its points pass through world
    // space into this area's own.
    for (const eng::Vec3& p : extend->_lstSitLocalPos)
      _lstSitLocalPos.push_back(transform()->InverseTransformPoint(extend->transform()->TransformPoint(p)));
    ZellListExtend::Shuffle(_lstSitLocalPos);
  }
  _taken.resize(static_cast<size_t>(slotCount()), false);  // made now, not at the first boarding
}

void RectSlotArea::FreeAll() {
  // Awake empties the list first, since Start only appends to it.
  Awake();
  Start();
}

int RectSlotArea::ApplySitIdx() {
  const int n = slotCount();
  // TakeSit may have marked places ahead of the cursor, so the walk steps over those.
  _taken.resize(static_cast<size_t>(n), false);
  while (_idx1stEmpty < n && _taken[static_cast<size_t>(_idx1stEmpty)]) ++_idx1stEmpty;
  if (_idx1stEmpty < n) {
    _taken[static_cast<size_t>(_idx1stEmpty)] = true;
    return _idx1stEmpty++;
  }
  if (_overflow == 0) eng::Log::Warning("RectSlotArea: {} has all {} slots held", gameObject()->name, n);
  // Extra indices count on past the end and FetchSitPos wraps them: with 6 slots the first extra
  // is 6, which shares place 0.
  return n + _overflow++;
}

void RectSlotArea::TakeSit(int idx) {
  const int n = slotCount();
  if (idx < 0 || idx >= n) return;
  _taken.resize(static_cast<size_t>(n), false);
  _taken[static_cast<size_t>(idx)] = true;
}

bool RectSlotArea::IsTaken(int idx) const {
  return idx >= 0 && static_cast<size_t>(idx) < _taken.size() && _taken[static_cast<size_t>(idx)];
}

eng::Vec3 RectSlotArea::FetchSitPos(int idx) const {
  const int n = slotCount();
  if (n == 0 || idx < 0) return transform()->position();
  return transform()->TransformPoint(_lstSitLocalPos[static_cast<size_t>(idx % n)]);
}

eng::Vec3 RectSlotArea::RdmPos() const {
  return transform()->TransformPoint({eng::Random::Range(-0.5f, 0.5f), 0.f, eng::Random::Range(-0.5f, 0.5f)});
}

ENG_REGISTER_COMPONENT(RectSlotArea);
