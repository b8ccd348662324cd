#include "ui/GameBinder.h"

#include "ui/UIAdUnlockSkinCom.h"
#include "ui/UIBtnGetSkin.h"
#include "ui/UIBtnUsing.h"
#include "ui/UIBusUnlockFrame.h"
#include "ui/UICarSelectFrame.h"
#include "ui/UICarWrapperCom.h"
#include "ui/UIFailFrame.h"
#include "ui/UIGameInfoCom.h"
#include "ui/UIGameProgressBar.h"
#include "ui/UIGamingFrame.h"
#include "ui/UIHatBtn.h"
#include "ui/UIPreviewBusCom.h"
#include "ui/UIPreviewImgCom.h"
#include "ui/UIRestartBtn.h"
#include "ui/UIReviveCom.h"
#include "ui/UISettleFrame.h"

// The park's screens bind their own items of this package when they come.
void GameBinder::BindAll() {
  BindItem<UIGameProgressBar>();
  BindItem<UIReviveCom>();
  BindItem<UIBtnGetSkin>();
  BindItem<UIAdUnlockSkinCom>();
  BindItem<UIGameInfoCom>();
  BindItem<UIRestartBtn>();
  BindItem<UIHatBtn>();
  BindItem<UIPreviewImgCom>();
  BindItem<UISettleFrame>();
  BindItem<UIPreviewBusCom>();
  BindItem<UICarSelectFrame>();
  BindItem<UICarWrapperCom>();
  BindItem<UIBusUnlockFrame>();
  BindItem<UIBtnUsing>();
  BindItem<UIFailFrame>();
  BindItem<UIGamingFrame>();
}
