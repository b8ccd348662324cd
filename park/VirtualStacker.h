#pragma once
// A stack whose items trail its base: each item has a virtual position that follows the ideal
// column above the base by critically damped smoothing, slower the higher it stands (the curve),
// so the tower leans when its carrier moves and catches up when it stops.
#include <vector>

#include "park/IStackItem.h"
#include "park/IZellStacker.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class VirtualStacker : public eng::Component, public IZellStacker {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_tlAlignTarget", &VirtualStacker::_tlAlignTarget)
        .Add("_curveAlign", &VirtualStacker::_curveAlign)
        .Add("_designCnt2Lerp", &VirtualStacker::_designCnt2Lerp)
        .Add("_useHandleAlign", &VirtualStacker::_useHandleAlign);
  }

  void Add(IStackItem* item) override;
  void Remove(IStackItem* item) override;
  bool Break(IStackItem* item, std::vector<IStackItem*>& victims) override;
  // The top item, taken off with its virtual position (the others stay where they are); null
  // when empty.
  IStackItem* Pop();
  // Straightens the virtual positions into a column on the base.
  void ResetPos();
  void Align();

  int count() const { return static_cast<int>(_lstItems.size()); }
  IStackItem* ItemAt(int i) const { return _lstItems[static_cast<size_t>(i)].get(); }
  const std::vector<eng::Vec3>& lstVirtualPos() const { return _lstVirtualPos; }
  eng::Transform* alignTarget() const;
  int designCnt2Lerp() const { return _designCnt2Lerp; }
  size_t velocitySlots() const { return _arrVecolity.size(); }
  // The relative height at which item i reads the sway curve.
  float CurveParam(int i) const;

  void Start() override;
  void LateUpdate() override;

 protected:
  // Makes room for `cnt` items and their velocities (once, when a stack grows beyond its design).
  void ReserveItems(int cnt);
  // Drops every item and virtual position without straightening anything.
  void ClearItems();

  std::vector<eng::Ref<IStackItem>> _lstItems;

 private:
  eng::Vec3 FetchTopPos() const;
  void AlignVirtual();
  void AlignItems();

  eng::Ref<eng::Transform> _tlAlignTarget;
  eng::AnimationCurve _curveAlign = eng::AnimationCurve::Linear(0, 0.02f, 1, 0.2f);
  int _designCnt2Lerp = 20;
  std::vector<eng::Vec3> _lstVirtualPos;
  std::vector<eng::Vec3> _arrVecolity;
  bool _useHandleAlign = false;
};
