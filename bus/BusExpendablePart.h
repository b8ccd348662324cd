#pragma once
// The bus body swelling as passengers board: a ratio eased towards its target one step per
// boarding, handed to the renderer's bus vertex effect with the swelling's centre and reach.
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class BusExpendablePart : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_tfBusExpendCenter", &BusExpendablePart::_tfBusExpendCenter)
        .Add("maxExpendRange", &BusExpendablePart::maxExpendRange)
        .Add("maxRatioExpendCfg", &BusExpendablePart::maxRatioExpendCfg);
  }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // One step up (true) or down (false).
  void AppendRatio(bool incres);

  float curRatio() const { return _curRatio; }
  float desireRatio() const { return _desireRatio; }

  eng::Ref<eng::GameObject> _tfBusExpendCenter;
  float maxExpendRange = 1;
  // x: the largest ratio; y: boardings that reach it; z: seconds per change.
  eng::Vec3 maxRatioExpendCfg{0.5f, 10, 0.3f};

 private:
  eng::Vec3 centre() const;

  float _curRatio = 0;
  float _desireRatio = 0;
  eng::Tween _twRatio;
  int _idMax = 0;
  int _idAnchor = 0;
  int _idRatio = 0;
};
