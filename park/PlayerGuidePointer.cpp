/*
 * Keeps a pointer at the avatar's position and turns its arrow towards a stored target. Guide2Pos
 * stores that target and activates the object, and LateUpdate then places, shows and rotates it.
 */
#include "park/PlayerGuidePointer.h"

#include "park/GuideCamProbe.h"
#include "park/ParkPlayer.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

// Squared once so that LateUpdate can compare squared lengths: the default 4 becomes 16.
void PlayerGuidePointer::Start() { _minShowDir *= _minShowDir; }

void PlayerGuidePointer::Guide2Pos(const eng::Vec3& position) {
  _posTarget = position;
  gameObject()->SetActive(true);
}

// Stays at the avatar's feet; the arrow shows only for a target far away and off screen.
void PlayerGuidePointer::LateUpdate() {
  eng::Transform* self = transform();
  if (ParkPlayer* player = ParkPlayer::inst.get()) self->SetPosition(player->transform()->position());
  eng::Vec3 toTarget = _posTarget - self->position();
  const bool hide = glm::dot(toTarget, toTarget) <= _minShowDir || GuideCamProbe::IsTargetInScreen(_posTarget);
  if (eng::GameObject* arrow = _objArrow.get()) arrow->SetActive(!hide);
  if (hide) return;
  toTarget.y = 0;
  // A target straight above or below has no level direction to normalize, so the last rotation
  // stays.
  if (glm::dot(toTarget, toTarget) > 1e-10f) self->SetRotation(eng::LookRotation(glm::normalize(toTarget)));
}

ENG_REGISTER_COMPONENT(PlayerGuidePointer);
