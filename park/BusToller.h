#pragma once
// The toll gate at the bus terminus inside the park: every arriving passenger pays one note into
// the gate's money hub and becomes a park visitor. When the bus is empty the level is settled,
// and the first levels top the hub up to the toll they guarantee.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MoneyMatrix;

class BusToller : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_moneyHub", &BusToller::_moneyHub);
  }

  static constexpr int TOLL = 5;  // one note per passenger

  // How many passengers' toll the level about to be driven guarantees: 20 on level 1, 50 on
  // level 2, none later.
  static void ValidateMinCnt(int lv);
  static inline int32_t minPassengerCnt = 0;

  void OnTriggerEnter(eng::Collider& other) override;

  eng::Ref<MoneyMatrix> _moneyHub;
};
