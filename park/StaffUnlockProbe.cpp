/*
 * Opens the unlock window when the player steps on the spot, and passes the unlock on to the slot
 * once it is announced. The probe listens for RIDES_UNLOCKED only from the first step on, and
 * stops when destroyed.
 */
#include "park/StaffUnlockProbe.h"

#include "core/MsgType.h"
#include "core/Screens.h"
#include "core/ZellTags.h"
#include "park/BusParkModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

void StaffUnlockProbe::InitProbe(const RidesSlotInfo& info, calleeVoid OnUnlocked) {
  _info = info;
  _calleeUnlock = std::move(OnUnlocked);
  _inst = BusParkModel::inst()->FetchRidesInst(info.numSlot);
}

void StaffUnlockProbe::OnTriggerEnter(eng::Collider& other) {
  if (!_inst || !other.gameObject()->CompareTag(ZellTags::Player)) return;
  Screens::Open(WindowId::STAFF_UNLOCK, {std::any(static_cast<int>(_info.cost)), std::any(_inst)});
  // Listed once however often the player steps on.
  const auto handler = calleeObject2Void::Of(this, &StaffUnlockProbe::OnRidesUnlocked);
  MsgType::RIDES_UNLOCKED -= handler;
  MsgType::RIDES_UNLOCKED += handler;
}

void StaffUnlockProbe::OnRidesUnlocked(const std::any& unlocked) {
  const auto* inst = std::any_cast<std::shared_ptr<RidesInst>>(&unlocked);
  // The message reaches the probe for other slots too, so the records are compared by pointer; a
  // payload of another type gives null and is ignored.
  if (inst && *inst == _inst && _calleeUnlock) _calleeUnlock();
}

void StaffUnlockProbe::OnDestroy() {
  MsgType::RIDES_UNLOCKED -= calleeObject2Void::Of(this, &StaffUnlockProbe::OnRidesUnlocked);
}

ENG_REGISTER_COMPONENT(StaffUnlockProbe);
