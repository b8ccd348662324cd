/*
 * Switches one buff at a time on and off for the vehicle on the same object. AddBuff clears the
 * old buff, spawns the effect, shields the car and starts a countdown, which Update runs down
 * until it calls Clear.
 */
#include "bus/PlayerBuffer.h"

#include "bus/ExpressCar.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void PlayerBuffer::Start() { _car = gameObject()->GetComponent<ExpressCar>(); }

void PlayerBuffer::OnDestroy() {
  // Another instance may have taken inst in its Awake, so only the current holder lets go of it.
  if (inst.get() == this) inst.Reset();
}

ExpressCar* PlayerBuffer::car() {
  if (!_car) _car = gameObject()->GetComponent<ExpressCar>();
  return _car.get();
}

void PlayerBuffer::Update() {
  if (_endLeft < 0) return;
  _endLeft -= eng::Time::deltaTime;
  if (_endLeft < 0) Clear();
}

void PlayerBuffer::AddBuff(const BuffBaseData& buff) {
  Clear();
  _curBuff = buff;
  _hasBuff = true;
  if (const eng::GameObject* fx = buff.prefabEffect.Get()) {
    eng::Transform* holder = _tfBuffHolder ? _tfBuffHolder->transform() : transform();
    _lstEffects.push_back(eng::Instantiate(fx, holder));
  }
  if (ExpressCar* c = car()) {
    c->isInvincible = true;
    if (buff.type == BUFF_TYPE::AUTO_PILOT) c->AutoPilot(buff.valueEffect);
  }
  // Clear left the timer at -1, so a buff with a duration of zero stays on until something else
  // clears it.
  if (buff.duration > 0) _endLeft = buff.duration;
}

void PlayerBuffer::Clear() {
  _endLeft = -1;
  for (auto& fx : _lstEffects)
    if (fx) eng::Destroy(fx.get());
  _lstEffects.clear();
  if (!_hasBuff) return;
  if (ExpressCar* c = car()) {
    // An auto-pilot hands control back but leaves the shield on until the bus is rebuilt.
    if (_curBuff.type == BUFF_TYPE::SHIELD)
      c->isInvincible = false;
    else
      c->ManualPilot();
  }
  _hasBuff = false;
}

ENG_REGISTER_COMPONENT(PlayerBuffer);
