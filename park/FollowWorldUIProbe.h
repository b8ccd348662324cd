#pragma once
// A world UI probe whose widget follows its object after every frame's updates: position,
// heading (the object's turn about the world's up axis) and uniform scale.
#include "park/ZellWorldUIProbe.h"

class FollowWorldUIProbe : public ZellWorldUIProbe {
 public:
  template <class F>
  static void Reflect(F& f) {
    ZellWorldUIProbe::Reflect(f);
  }
  void LateUpdate() override;
};
