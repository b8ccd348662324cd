/*
 * Moves the avatar aside before a slot unlocks and lets the ride pop up from almost nothing to
 * full size, with an unlock effect at its position.
 */
#include "park/RidesSlot.h"

#include "bus/EmojiPlayer.h"
#include "park/ParkPlayer.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void RidesSlot::BeforeUnlock() {
  if (ParkPlayer::inst && _tlPosResetPlayer) ParkPlayer::inst->Teleport(_tlPosResetPlayer.get());
}

void RidesSlot::PlayUnlockAnm() {
  eng::GameObject* rides = _objRides.get();
  if (!rides) return;
  eng::Transform* t = rides->transform();
  t->SetLocalScale(eng::Vec3(0.01f));
  // An earlier tween still running would fight over the same scale.
  _tlAnm.Kill();
  _tlAnm = eng::Tween::Scale(t, 1.0f, 0.5f).SetEase(eng::Ease::OutBack);
  if (EmojiPlayer::inst) EmojiPlayer::inst->PlayUnlock(t->position());
}

ENG_REGISTER_COMPONENT(RidesSlot);
