#pragma once
// The seats of a ride, on the ride's animated object: seated visitors are carried along with the
// seats until their ride time has passed. When every seat is taken, the newcomer displaces the
// occupant of seat 0.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class Tourist;

class RidesSeator : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_arrSits", &RidesSeator::_arrSits).Add("_anmSpeed", &RidesSeator::_anmSpeed);
  }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void ApplySit(Tourist* tourist);

  // The occupant of seat `i`, or null.
  Tourist* occupant(int i) const;
  int cntSits() const { return static_cast<int>(_arrSits.size()); }

  std::vector<eng::Ref<eng::Transform>> _arrSits;
  float _anmSpeed = 1;

 private:
  int NearestFreeSit(const eng::Vec3& pos) const;

  std::vector<eng::Ref<Tourist>> _arrTourists;
};
