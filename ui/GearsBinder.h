#pragma once
// Binds the "Gears" package's classes to their items.
#include "ui/UIFlashTipFrame.h"
#include "ui/UIPrefabEffectWrapper.h"
#include "ui/UIZellSettleEffect.h"

class GearsBinder {
 public:
  static void BindAll() {
    BindItem<UIFlashTipFrame>();
    BindItem<UIPrefabEffectWrapper>();
    BindItem<UIZellSettleEffect>();
  }
};
