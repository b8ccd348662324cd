/*
 * Turns SlotBase's answer for slot `_ridesId` into Success or Failure, never Running.
 */
#include "park/CanUnlockRides.h"

#include "park/GuideManager.h"
#include "park/SlotBase.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status CanUnlockRides::OnUpdate() {
  return SlotBase::CanFullPayRides(_ridesId) ? eng::bt::Status::Success : eng::bt::Status::Failure;
}

ENG_REGISTER_TASK(CanUnlockRides);
