#pragma once
// The bus body swelling as passengers board: a ratio eased towards its target one step per
// boarding, handed to the renderer's bus vertex effect with the swelling's centre and reach. The
// ratio moves in the component's own update, so a boarding makes nothing new.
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
  void Update() override;
  void LateUpdate() override;

  // One step up (true) or down (false).
  void AppendRatio(bool incres);
  // Back to no swelling at once, as the body is built.
  void Unswell();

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
  float _ratioSpeed = 0;
  int _steps = 0;  // boardings counted towards the target  // per second of game time, towards the target
  int _idMax = 0;
  int _idAnchor = 0;
  int _idRatio = 0;
};
