#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Shows one of the vehicle's looks, chosen at random.
class CarOutLook : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_arrAllCars", &CarOutLook::_arrAllCars);
  }
  void Start() override;

  std::vector<eng::Ref<eng::GameObject>> _arrAllCars;
};
