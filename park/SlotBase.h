#pragma once
// A place of the park that grows by unlocking: its content (a ride, the gate, staff) shows once
// the slot is unlocked, its unlocker while it is locked and every slot it depends on is unlocked.
#include <vector>

#include "park/RidesSlotInfo.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class SlotBase : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_objHost", &SlotBase::_objHost).Add("_objUnlocker", &SlotBase::_objUnlocker).Add("_info", &SlotBase::_info);
  }

  // Leaves its parent (keeping its place in the world), reads its prerequisites and joins the list.
  void Awake() override;
  void OnDestroy() override;

  // Every slot takes its state from the park model, in list order.
  static void InitAllSlotState();
  // Slots that depend on `numSlot` look again whether they are offered.
  static void UpdateRelaySlot(int numSlot);
  // Whether the first slot numbered `slotNum` shows its unlocker and the park money covers its gap.
  static bool CanFullPayRides(int slotNum);
  static const std::vector<eng::Ref<SlotBase>>& allSlots() { return _lstAllSlots; }

  // Unlocked: content shown. Locked: content hidden, unlocker shown exactly when offered.
  void InitState();
  const RidesSlotInfo& info() const { return _info; }
  eng::GameObject* objHost() const { return _objHost.get(); }
  eng::GameObject* objUnlocker() const { return _objUnlocker.get(); }

  eng::Ref<eng::GameObject> _objHost;
  eng::Ref<eng::GameObject> _objUnlocker;
  RidesSlotInfo _info;

 protected:
  virtual void PlayUnlockAnm() {}
  virtual void BeforeUnlock() {}

 private:
  void OnUnlockComplete();
  void ParsePreSlots();

  static inline std::vector<eng::Ref<SlotBase>> _lstAllSlots;
};
