#pragma once
// Binds the "HUD" package's classes to their items.
#include "ui/UIBubbleBg.h"
#include "ui/UIUniversalUnlockCom.h"

class HUDBinder {
 public:
  static void BindAll() {
    BindItem<UIUniversalUnlockCom>();
    BindItem<UIBubbleBg>();
  }
};
