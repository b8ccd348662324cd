/*
 * Plays the staff unlock effect at `_tlEffectPos`; without that transform or an EmojiPlayer,
 * nothing is played.
 */
#include "park/CheckInSlot.h"

#include "bus/EmojiPlayer.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void CheckInSlot::PlayUnlockAnm() {
  if (_tlEffectPos && EmojiPlayer::inst) EmojiPlayer::inst->PlayStaffUnlock(_tlEffectPos->position());
}

ENG_REGISTER_COMPONENT(CheckInSlot);
