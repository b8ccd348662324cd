#include "bus/BusExpendablePart.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/render/Shader.h"

void BusExpendablePart::Awake() {
  _idMax = eng::Shader::PropertyToID("_BusExpendMax");
  _idAnchor = eng::Shader::PropertyToID("_BusExpendAnchorPos");
  _idRatio = eng::Shader::PropertyToID("_BusExpendRatio");
  _curRatio = _desireRatio = 0;
  _twRatio.Kill();
  eng::Shader::SetGlobalFloat(_idMax, maxExpendRange);
  eng::Shader::SetGlobalFloat(_idRatio, 0);
}

void BusExpendablePart::OnDestroy() { _twRatio.Kill(); }

eng::Vec3 BusExpendablePart::centre() const {
  return _tfBusExpendCenter ? _tfBusExpendCenter->transform()->position() : transform()->position();
}

void BusExpendablePart::LateUpdate() { eng::Shader::SetGlobalVector(_idAnchor, eng::Vec4(centre(), 0)); }

void BusExpendablePart::AppendRatio(bool incres) {
  const float step = maxRatioExpendCfg.y != 0 ? maxRatioExpendCfg.x / maxRatioExpendCfg.y : 0.f;
  _desireRatio = std::clamp(_desireRatio + (incres ? step : -step), 0.f, std::max(maxRatioExpendCfg.x, 0.f));
  _twRatio.Kill();
  _twRatio = eng::Tween::Float(_curRatio, _desireRatio, maxRatioExpendCfg.z, [this](float v) {
               _curRatio = v;
               eng::Shader::SetGlobalFloat(_idRatio, v);
             })
                 .SetEase(eng::Ease::Linear)
                 .SetTarget(gameObject());
}

ENG_REGISTER_COMPONENT(BusExpendablePart);
