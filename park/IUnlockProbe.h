#pragma once
// An unlocker of a slot: offers the slot and reports when it has been unlocked.
#include "core/DelegateDef.h"
#include "park/RidesSlotInfo.h"

class IUnlockProbe {
 public:
  virtual ~IUnlockProbe() = default;
  // Starts offering the slot; `OnUnlocked` runs once it is unlocked.
  virtual void InitProbe(const RidesSlotInfo& info, calleeVoid OnUnlocked) = 0;
};
