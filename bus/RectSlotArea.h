#pragma once
// A rectangle of slots: the local x–z square from −0.5 to +0.5 of its object, cut into an even
// grid of `_vecSize.x` × `_vecSize.y` slots handed out in random order (the bus's seats, a
// station's waiting area). An extension area adds its slots to this one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class RectSlotArea : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_vecSize", &RectSlotArea::_vecSize).Add("_areaExtend", &RectSlotArea::_areaExtend);
  }

  void Awake() override;
  void Start() override;

  // The first slot nobody holds, now held. With every slot held the indices go on past the
  // last one and wrap round onto the first ones (content is made so that this never happens).
  int ApplySitIdx();
  // Holds a slot handed out earlier (a revived passenger back on its old seat of a new bus), so
  // the next boarding does not get it again.
  void TakeSit(int idx);
  // Every slot free again, laid out and shuffled anew as a fresh area's are.
  void FreeAll();
  bool IsTaken(int idx) const;
  eng::Vec3 FetchSitPos(int idx) const;
  // A random world point of the area.
  eng::Vec3 RdmPos() const;

  int slotCount() const { return static_cast<int>(_lstSitLocalPos.size()); }
  const std::vector<eng::Vec3>& localSlots() const { return _lstSitLocalPos; }

  eng::Vec2 _vecSize{1, 1};  // whole numbers: slots along local x and local z
  eng::Ref<RectSlotArea> _areaExtend;

 private:
  int _idx1stEmpty = 0;
  int _overflow = 0;
  std::vector<bool> _taken;
  std::vector<eng::Vec3> _lstSitLocalPos;
};
