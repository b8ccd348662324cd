/*
 * Looks the player up afresh on each call and changes only the UI kind of lock.
 */
#include "ui/ParkJoystickLock.h"

#include "park/ParkPlayer.h"

void ParkJoystickLock::Lock() {
  if (ParkPlayer* player = ParkPlayer::inst.get()) player->LockJoystick(BreakJoyStickType::UI);
}

void ParkJoystickLock::Unlock() {
  if (ParkPlayer* player = ParkPlayer::inst.get()) player->UnlockJoystick(BreakJoyStickType::UI);
}
