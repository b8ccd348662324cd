/*
 * Moves a staff member onto a seat and triggers its ticket-cutting animation; a null seat or
 * animator is ignored.
 */
#include "park/Conductor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace {
const std::string CUT = "cut";
}

void Conductor::Move2Sit(eng::Transform* tlSit) {
  if (!tlSit) return;
  // Moving only this child would leave the body behind; without a parent it moves itself.
  eng::Transform* staff = transform()->parent() ? transform()->parent() : transform();
  staff->SetPositionAndRotation(tlSit->position(), tlSit->rotation());
}

void Conductor::PlayCutTicket() {
  if (eng::Animator* anm = _anmConductor.get()) anm->SetTrigger(CUT);
}

ENG_REGISTER_COMPONENT(Conductor);
