#pragma once
// A rolling decoration; every roller shares one spin, so all of them turn in step.
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class SkewerAutoRoller : public eng::Component {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  void Awake() override;
  void Update() override;

  void Rolling(bool on);
  bool isRolling() const { return _isRolling; }
  static const eng::Quat& sharedRotation() { return _sharedRotation; }

 private:
  static void EnsureSpin();

  bool _isRolling = true;
  static inline eng::Tween _sharedTween;
  static inline eng::Vec3 _sharedEuler{0};
  static inline eng::Quat _sharedRotation{1, 0, 0, 0};
};
