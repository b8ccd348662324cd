#pragma once
// The money unlocker of a slot, a marked spot tagged "Investment": the avatar's investing object
// pays into it until the slot's cost is paid, and the slot unlocks. The paid amount lives in the
// slot's record, so it survives walking away and restarts.
#include <memory>

#include "core/DelegateDef.h"
#include "core/ZellTagger.h"
#include "park/IInvestment.h"
#include "park/IUnlockProbe.h"
#include "park/RidesInst.h"
#include "park/RidesSlotInfo.h"
#include "platform/core/Object.h"

class ZellWorldUIProbe;

class SlotUnlockerProbe : public ZellTagger, public IInvestment, public IUnlockProbe {
 public:
  template <class F>
  static void Reflect(F& f) {
    ZellTagger::Reflect(f);
  }

  void Awake() override;
  // The gauge is made once the world UI stands, which may be after the slot was offered.
  void Update() override;

  void InitProbe(const RidesSlotInfo& info, calleeVoid OnUnlocked) override;
  eng::Vec3 pos() const override { return eng::Vec3(0); }
  int32_t gap() const override;
  void BeInvested(int cnt) override;

  const std::shared_ptr<RidesInst>& inst() const { return _inst; }

 private:
  void UpdateUI();

  eng::Ref<ZellWorldUIProbe> _uiProbe;
  RidesSlotInfo _info;
  bool _hasInfo = false;
  bool _uiSynced = false;  // the gauge shows the record
  calleeVoid _calleeUnlock;
  std::shared_ptr<RidesInst> _inst;
};
