#pragma once
// The staff unlocker of a slot: stepping on it opens the staff unlock window, which unlocks the
// slot for money at once or for a rewarded video.
#include <any>
#include <memory>

#include "core/DelegateDef.h"
#include "park/IUnlockProbe.h"
#include "park/RidesInst.h"
#include "park/RidesSlotInfo.h"
#include "platform/core/Component.h"

class StaffUnlockProbe : public eng::Component, public IUnlockProbe {
 public:
  void InitProbe(const RidesSlotInfo& info, calleeVoid OnUnlocked) override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnDestroy() override;

  const std::shared_ptr<RidesInst>& inst() const { return _inst; }

 private:
  void OnRidesUnlocked(const std::any& unlocked);

  RidesSlotInfo _info;
  calleeVoid _calleeUnlock;
  std::shared_ptr<RidesInst> _inst;
};
