/*
 * Keeps a stack as two parallel lists, items and their virtual positions, where index i means the
 * same item in both. Add, Remove, Break and Pop change both lists together; a third array holds
 * smoothing velocities by slot and may be longer. Each frame Align first moves the virtual
 * positions towards the ideal column and then copies them to the live items.
 */
#include "park/VirtualStacker.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace {
// A reference that has gone null counts as zero height, so the items above it settle down instead
// of leaving a gap.
float SizeOf(const eng::Ref<IStackItem>& item) {
  const IStackItem* i = item.get();
  return i ? i->size() : 0.0f;
}
}  // namespace

eng::Transform* VirtualStacker::alignTarget() const { return _tlAlignTarget ? _tlAlignTarget.get() : transform(); }

void VirtualStacker::Start() {
  if (!_tlAlignTarget) _tlAlignTarget = transform();
  ReserveItems(_designCnt2Lerp);
}

void VirtualStacker::ReserveItems(int cnt) {
  if (cnt <= static_cast<int>(_arrVecolity.size())) return;
  _arrVecolity.resize(static_cast<size_t>(cnt), eng::Vec3(0));
  _lstItems.reserve(static_cast<size_t>(cnt));  // a stack that grows to its size adds without allocating
  _lstVirtualPos.reserve(static_cast<size_t>(cnt));
}

// Meant for the moment in Add when the new item is listed but its position is not: back() is then
// the position of the item below, n - 2 its index. With one item there is nothing below, so the
// base is the answer.
eng::Vec3 VirtualStacker::FetchTopPos() const {
  eng::Transform* base = alignTarget();
  const size_t n = _lstItems.size();
  if (n <= 1 || _lstVirtualPos.empty()) return base->position();
  return _lstVirtualPos.back() + base->up() * SizeOf(_lstItems[n - 2]);
}

void VirtualStacker::Add(IStackItem* item) {
  // A null item or one already in the stack is ignored.
  if (!item || std::find(_lstItems.begin(), _lstItems.end(), item) != _lstItems.end()) return;
  _lstItems.emplace_back(item);
  const eng::Vec3 top = FetchTopPos();
  _lstVirtualPos.push_back(top);
  ReserveItems(count());
  // The slot may still hold the speed of an item that stood here before.
  _arrVecolity[_lstItems.size() - 1] = eng::Vec3(0);  // a new item starts at rest
}

void VirtualStacker::Remove(IStackItem* item) {
  auto it = std::find(_lstItems.begin(), _lstItems.end(), item);
  if (it == _lstItems.end()) return;
  _lstVirtualPos.erase(_lstVirtualPos.begin() + (it - _lstItems.begin()));
  _lstItems.erase(it);
  ResetPos();
}

// The item and everything above it come off, listed from the bottom up; victims is empty when the
// item is not in the stack.
bool VirtualStacker::Break(IStackItem* item, std::vector<IStackItem*>& victims) {
  victims.clear();
  auto it = std::find(_lstItems.begin(), _lstItems.end(), item);
  if (it == _lstItems.end()) return false;
  const auto idx = it - _lstItems.begin();
  for (auto v = it; v != _lstItems.end(); ++v)
    if (IStackItem* live = v->get()) victims.push_back(live);
  _lstItems.erase(it, _lstItems.end());
  _lstVirtualPos.erase(_lstVirtualPos.begin() + idx, _lstVirtualPos.end());
  ResetPos();
  return true;
}

IStackItem* VirtualStacker::Pop() {
  if (_lstItems.empty()) return nullptr;
  IStackItem* top = _lstItems.back().get();
  _lstItems.pop_back();
  _lstVirtualPos.pop_back();
  return top;
}

void VirtualStacker::ClearItems() {
  _lstItems.clear();
  _lstVirtualPos.clear();
}

// Snaps without smoothing: with three items of size 0.26 they stand 0, 0.26 and 0.52 above the
// base.
void VirtualStacker::ResetPos() {
  eng::Transform* base = alignTarget();
  const eng::Vec3 up = base->up();
  eng::Vec3 p = base->position();
  for (size_t i = 0; i < _lstItems.size(); ++i) {
    _lstVirtualPos[i] = p;
    p += up * SizeOf(_lstItems[i]);
  }
}

float VirtualStacker::CurveParam(int i) const {
  const int n = static_cast<int>(_lstVirtualPos.size());
  // The design count keeps low stacks stiff: item 4 of 5 reads 4 / 20 = 0.2, which on the default
  // curve is a smooth time of 0.056. Above 21 items the top one reads 1.
  const int m = std::max({n - 1, 1, _designCnt2Lerp});
  return static_cast<float>(i) / static_cast<float>(m);
}

void VirtualStacker::Align() {
  AlignVirtual();
  AlignItems();
}

void VirtualStacker::AlignVirtual() {
  const size_t n = _lstVirtualPos.size();
  if (n == 0) return;
  ReserveItems(static_cast<int>(n));  // no-op unless items came in without Add
  eng::Transform* base = alignTarget();
  const eng::Vec3 up = base->up();
  const float dt = eng::Time::deltaTime;
  eng::Vec3 ideal = base->position();
  for (size_t i = 0; i < n; ++i) {
    const float smoothTime = _curveAlign.Evaluate(CurveParam(static_cast<int>(i)));
    _lstVirtualPos[i] = eng::SmoothDamp(_lstVirtualPos[i], ideal, _arrVecolity[i], smoothTime, dt);
    // The target grows from the ideal column, not from the lagging positions, so one item's lag is
    // not added to the next one's target.
    ideal += up * SizeOf(_lstItems[i]);
  }
}

void VirtualStacker::AlignItems() {
  const eng::Quat rot = alignTarget()->rotation();
  for (size_t i = 0; i < _lstItems.size(); ++i)
    if (IStackItem* item = _lstItems[i].get()) item->SyncPos(_lstVirtualPos[i], rot);
}

void VirtualStacker::LateUpdate() {
  // Runs after the frame's updates, when the carrier has moved. With the flag set, the owner must
  // call Align itself.
  if (!_useHandleAlign) Align();
}

ENG_REGISTER_COMPONENT(VirtualStacker);
