// The authored packages give every bound class the children its code looks up.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "tests/ui/UIFixture.h"
#include "ui/GameBinder.h"
#include "ui/GearsBinder.h"
#include "ui/HUDBinder.h"
#include "ui/PreloadBinder.h"
#include "ui/UICarSelectFrame.h"
#include "ui/UIFailFrame.h"
#include "ui/UIGamingFrame.h"
#include "ui/UIRestartBtn.h"
#include "ui/UIReviveCom.h"
#include "ui/UISettleFrame.h"
#include "ui/UIUniversalUnlockCom.h"

namespace {

using Packages = UIFixture;

TEST_F(Packages, EveryPackageLoadsAndTheEffectTemplateChecksClean) {
  for (const char* p : {"Preload", "Gears", "Game", "HUD", "ParkScene"}) {
    UITool::LoadUIPackage(p, true);
    EXPECT_TRUE(UITool::HasLoaded(p)) << p;
  }
  // The content check covers more than this test is about, so a reported problem fails it only
  // when it names the effect template.
  for (const std::string& problem : eng::CheckContent())
    EXPECT_EQ(problem.find("ZellSettleEft"), std::string::npos) << problem;
  EXPECT_NE(eng::Templates::Load("Prefabs/ZellSettleEft"), nullptr);
}

// Creates each bound frame and checks the pointers to its children; a child that is missing or of
// another class would leave its pointer null. All packages are loaded and all binders run before
// the first frame is made.
TEST_F(Packages, BoundSkinsFindTheirNamedChildren) {
  for (const char* p : {"Preload", "Gears", "Game", "HUD"}) UITool::LoadUIPackage(p, true);
  PreloadBinder::BindAll();
  GearsBinder::BindAll();
  GameBinder::BindAll();
  HUDBinder::BindAll();

  UIGamingFrame* hud = UIGamingFrame::CreateInstance();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->ctrlState && hud->comInfo && hud->btnBus && hud->tlUI);
  EXPECT_TRUE(hud->comInfo->comProgressBar && hud->comInfo->comCurLv && hud->comInfo->comProgressBar->imgProgress);
  // Nothing here creates the revive offer or the restart button: both must come into being with
  // the HUD frame and announce themselves through their static inst.
  ASSERT_NE(UIReviveCom::inst, nullptr) << "the HUD holds one revive offer";
  EXPECT_TRUE(UIReviveCom::inst->imgTiming && UIReviveCom::inst->tlShowUp);
  ASSERT_NE(UIRestartBtn::inst, nullptr) << "the HUD holds one restart button";
  EXPECT_TRUE(UIRestartBtn::inst->ctrlState && UIRestartBtn::inst->imgIcon);

  UICarSelectFrame* sel = UICarSelectFrame::CreateInstance();
  ASSERT_NE(sel, nullptr);
  EXPECT_TRUE(sel->ctrlState && sel->imgBg && sel->comCarHolder && sel->btnLast && sel->btnNext && sel->btnUsing &&
              sel->btnClose && sel->btnGetSkin);
  // Code selects controller pages by index, so the authored count has to match: 4 pages allow
  // indexes 0 to 3, and the 5 bus pages below 0 to 4.
  EXPECT_EQ(sel->ctrlState->pageCount(), 4) << "one page per ownership state";
  EXPECT_EQ(sel->comCarHolder->ctrlType->pageCount(), 5) << "one page per bus";
  EXPECT_TRUE(sel->btnGetSkin->ctrlState && sel->btnGetSkin->ctrlUIType && sel->btnGetSkin->tlLoading);

  UISettleFrame* settle = UISettleFrame::CreateInstance();
  ASSERT_NE(settle, nullptr);
  EXPECT_TRUE(settle->ctrlType && settle->gpPosA && settle->gpPosB && settle->btnNext && settle->frmBus);
  // The unlock frame is nested in the settle frame and the previewer in the unlock frame, so the
  // checks go down two levels from one created object.
  UIBusUnlockFrame* frm = settle->frmBus;
  EXPECT_TRUE(frm->ctrlState && frm->comPreviewer && frm->btnUnlock && frm->btnNoThanks && frm->btnNext &&
              frm->lblTips);
  UIPreviewBusCom* pv = frm->comPreviewer;
  EXPECT_TRUE(pv->ctrlTypes && pv->ctrlState && pv->imgGetRwd && pv->imgUnlocked && pv->imgProgress && pv->lblRatio &&
              pv->tlUnlocked && pv->tlGetIt);

  UIFailFrame* fail = UIFailFrame::CreateInstance();
  ASSERT_NE(fail, nullptr);
  EXPECT_TRUE(fail->ctrlType && fail->txtFail && fail->gpPosA && fail->gpPosB && fail->btnTryAgain);

  auto* fx = UIZellSettleEffect::CreateInstance();
  ASSERT_NE(fx, nullptr);
  EXPECT_NE(fx->wrpPfbEft, nullptr);
  EXPECT_NE(fx->wrpPfbEft->gpHolder, nullptr);
  auto* tip = UIFlashTipFrame::CreateInstance();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->imgBG && tip->txtTips && tip->tlFadeIn && tip->tlFadeOut);
  auto* root = UIFullBannerRootFrame::CreateInstance();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->comBannerHolder, nullptr);
  // Made by package and item name instead of CreateInstance, so the cast also proves that the item
  // is bound to this class.
  auto* bubble = dynamic_cast<UIUniversalUnlockCom*>(eng::UIPackage::CreateObject("HUD", "UniversalUnlockCom"));
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->bgBubble && bubble->lblMoneyRequire && bubble->posMoneyFlyIn && bubble->bgBubble->imgRatio);
  // The element type is spelled out because the pointers have different classes and none could be
  // deduced. The revive offer and the restart button are not listed, since they belong to the HUD.
  for (eng::UIObject* o : std::initializer_list<eng::UIObject*>{hud, sel, settle, fail, fx, tip, root, bubble})
    o->Dispose();
}

}  // namespace
