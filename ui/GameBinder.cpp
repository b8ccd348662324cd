/*
 * Registers the package's component classes in one pass, with one BindItem call per class and no
 * state of its own. The windows depend on the result: they cast their content pane to a frame
 * class such as UIGamingFrame or UIFailFrame and do without their panel when the cast fails.
 */
#include "ui/GameBinder.h"

#include "ui/UIADTickerCom.h"
#include "ui/UIAdUnlockSkinCom.h"
#include "ui/UIBtnGetSkin.h"
#include "ui/UIBtnGetStaff.h"
#include "ui/UIBtnJoinBus.h"
#include "ui/UIBtnPay.h"
#include "ui/UIBtnUsing.h"
#include "ui/UIBusUnlockFrame.h"
#include "ui/UICarSelectFrame.h"
#include "ui/UICarWrapperCom.h"
#include "ui/UIDollarCom.h"
#include "ui/UIEmojiParticleCom.h"
#include "ui/UIFailFrame.h"
#include "ui/UIGameInfoCom.h"
#include "ui/UIGameProgressBar.h"
#include "ui/UIGamingFrame.h"
#include "ui/UIHatBtn.h"
#include "ui/UIIdleMainFrame.h"
#include "ui/UIJoinBusAskFrame.h"
#include "ui/UILikeCom.h"
#include "ui/UIPreviewBusCom.h"
#include "ui/UIPreviewImgCom.h"
#include "ui/UIRestartBtn.h"
#include "ui/UIReviveCom.h"
#include "ui/UISettleFrame.h"
#include "ui/UITouristNumCom.h"
#include "ui/UIUnlockHeadCom.h"
#include "ui/UIUnlockStaffFrame.h"
#include "ui/UIVibrateBtn.h"

// Call this before windows that use these classes are created. A class added to the list also
// needs its header included above, and a frame left out can leave its window with dead buttons,
// since the handlers are wired through the cast panel.
void GameBinder::BindAll() {
  BindItem<UIGameProgressBar>();
  BindItem<UIReviveCom>();
  BindItem<UIUnlockStaffFrame>();
  BindItem<UIBtnPay>();
  BindItem<UIBtnGetStaff>();
  BindItem<UIUnlockHeadCom>();
  BindItem<UIBtnGetSkin>();
  BindItem<UIAdUnlockSkinCom>();
  BindItem<UILikeCom>();
  BindItem<UIEmojiParticleCom>();
  BindItem<UIGameInfoCom>();
  BindItem<UIRestartBtn>();
  BindItem<UIDollarCom>();
  BindItem<UIVibrateBtn>();
  BindItem<UIHatBtn>();
  BindItem<UIPreviewImgCom>();
  BindItem<UIJoinBusAskFrame>();
  BindItem<UIBtnJoinBus>();
  BindItem<UIIdleMainFrame>();
  BindItem<UITouristNumCom>();
  BindItem<UIADTickerCom>();
  BindItem<UISettleFrame>();
  BindItem<UIPreviewBusCom>();
  BindItem<UICarSelectFrame>();
  BindItem<UICarWrapperCom>();
  BindItem<UIBusUnlockFrame>();
  BindItem<UIBtnUsing>();
  BindItem<UIFailFrame>();
  BindItem<UIGamingFrame>();
}
