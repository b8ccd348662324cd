/*
 * Puts the player's avatar in the gate's seat: sitting down starts a glide, marks the seat and
 * raises the join message, while leaving clears the mark and ends the glide. Mark and message do
 * not depend on an avatar being present.
 */
#include "park/PlayerConductor.h"

#include "core/MsgType.h"
#include "core/VibrateUtil.h"
#include "park/ISeatMarkUI.h"
#include "park/ParkPlayer.h"
#include "park/ZellWorldUIProbe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void PlayerConductor::Move2Sit(eng::Transform* tlSit) {
  if (ParkPlayer::inst) ParkPlayer::inst->FollowTarget(tlSit, _speed2Sit);
  SetSeatState(tlSit, 1);
  if (MsgType::PLAYER_JOIN_CONDUCTOR) MsgType::PLAYER_JOIN_CONDUCTOR();
}

void PlayerConductor::LeaveSit(eng::Transform* tlSit) {
  SetSeatState(tlSit, 0);
  // Naming the seat leaves a glide towards some other target running.
  if (ParkPlayer::inst) ParkPlayer::inst->StopFollow(tlSit);
}

void PlayerConductor::PlayCutTicket() {
  Conductor::PlayCutTicket();
  VibrateUtil::Play();
}

// The seat's mark: 0 free, 1 the player sits.
void PlayerConductor::SetSeatState(eng::Transform* tlSit, int state) {
  if (!tlSit) return;
  auto* probe = tlSit->gameObject()->GetComponentInChildren<ZellWorldUIProbe>(true);
  if (auto* mark = probe ? probe->ui<ISeatMarkUI>() : nullptr) mark->SetSeatState(state);
}

ENG_REGISTER_COMPONENT(PlayerConductor);
