/*
 * Eases a swelling ratio towards a target and publishes it as global shader values, which are
 * shared, so the part writing last decides them. AppendRatio only moves the target and sets the
 * speed; Update then moves the ratio, and LateUpdate sends the centre after the frame's updates.
 */
#include "bus/BusExpendablePart.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/render/Shader.h"

void BusExpendablePart::Awake() {
  _idMax = eng::Shader::PropertyToID("_BusExpendMax");
  _idAnchor = eng::Shader::PropertyToID("_BusExpendAnchorPos");
  _idRatio = eng::Shader::PropertyToID("_BusExpendRatio");
  Unswell();
}

void BusExpendablePart::Unswell() {
  _curRatio = _desireRatio = 0;
  _ratioSpeed = 0;
  _steps = 0;
  eng::Shader::SetGlobalFloat(_idMax, maxExpendRange);
  eng::Shader::SetGlobalFloat(_idRatio, 0);
}

void BusExpendablePart::Update() {
  // An exact comparison is enough, as the min and max below land on the target itself.
  if (_curRatio == _desireRatio) return;
  const float step = _ratioSpeed * eng::Time::deltaTime;
  _curRatio =
      _curRatio < _desireRatio ? std::min(_curRatio + step, _desireRatio) : std::max(_curRatio - step, _desireRatio);
  eng::Shader::SetGlobalFloat(_idRatio, _curRatio);
}

eng::Vec3 BusExpendablePart::centre() const {
  return _tfBusExpendCenter ? _tfBusExpendCenter->transform()->position() : transform()->position();
}

void BusExpendablePart::LateUpdate() { eng::Shader::SetGlobalVector(_idAnchor, eng::Vec4(centre(), 0)); }

void BusExpendablePart::AppendRatio(bool incres) {
  // Whole steps are counted, so as many steps down as up come back to exactly nothing.
  const float step = maxRatioExpendCfg.y != 0 ? maxRatioExpendCfg.x / maxRatioExpendCfg.y : 0.f;
  // With x 0.5 and y 10 a step is 0.05 and the limit 10; the 1e-4 keeps a quotient rounded
  // slightly above 10 from becoming 11.
  const int most = step > 0 ? static_cast<int>(std::ceil(std::max(maxRatioExpendCfg.x, 0.f) / step - 1e-4f)) : 0;
  _steps = std::clamp(_steps + (incres ? 1 : -1), 0, most);
  // The cap matters when y is not whole: x 0.5 and y 2.5 give targets of 0.2, 0.4 and then 0.5,
  // not 0.6.
  _desireRatio = std::min(static_cast<float>(_steps) * step, std::max(maxRatioExpendCfg.x, 0.f));
  // Linear from where the ratio is now, over the configured time, as each change restarts it.
  const float seconds = maxRatioExpendCfg.z;
  _ratioSpeed = seconds > 0 ? std::abs(_desireRatio - _curRatio) / seconds : 1e9f;
}

ENG_REGISTER_COMPONENT(BusExpendablePart);
