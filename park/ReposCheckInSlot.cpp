/*
 * Teleports the avatar to a configured spot before the unlock, if both exist.
 */
#include "park/ReposCheckInSlot.h"

#include "park/ParkPlayer.h"
#include "platform/core/Reflect.h"

void ReposCheckInSlot::BeforeUnlock() {
  if (ParkPlayer::inst && _tlPosResetPlayer) ParkPlayer::inst->Teleport(_tlPosResetPlayer.get());
}

ENG_REGISTER_COMPONENT(ReposCheckInSlot);
