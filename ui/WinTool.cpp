/*
 * Sets up the game's windows at start: RegisterWindows installs the review notice and the ad's
 * clip, then lists the windows package by package. InitWindowPackage runs a package's binder and
 * passes its rows to WindowManager, which can then open a window by its id, as FlashTip does.
 */
#include "ui/WinTool.h"

#include "platform/services/ReviewPrompt.h"
#include "services/AdScreen.h"
#include "shell/GameText.h"
#include "ui/CarSelectWindow.h"
#include "ui/FailWindow.h"
#include "ui/FlashTipWindow.h"
#include "ui/FullBannerRootWindow.h"
#include "ui/GameBinder.h"
#include "ui/GamingWindow.h"
#include "ui/GearsBinder.h"
#include "ui/IdleMainWindow.h"
#include "ui/JoinBusAskWindow.h"
#include "ui/PreloadBinder.h"
#include "ui/PreloadWindow.h"
#include "ui/SettleWindow.h"
#include "ui/StaffUnlockWindow.h"
#include "ui/UIVideoPlayerWrapper.h"
#include "ui/WindowManager.h"

void WinTool::RegisterWindows() {
  // Repeated calls end here, so the binders run and the rows are registered once.
  if (_isRegistered) return;
  _isRegistered = true;
  // The local store shows its review prompt as a notice.
  eng::ReviewPrompt::inst().presenter = [] { FlashTip(GameText::_(REVIEW_TEXT)); };
  // The stand-in ad plays the game's own clip, upright and centred in its card.
  AdScreen::showCreative = [](eng::UIComponent* screen, eng::Rect area) {
    auto* video = new UIVideoPlayerWrapper;
    screen->AddChild(video);
    // With no clip to show, the widget just added is disposed and the rest of the card is left as
    // it was.
    if (!video->Play(UIVideoPlayerWrapper::AD_CLIP)) return video->Dispose();
    // The height fills the area and the width follows the clip's proportions: a 720 × 1280 clip in
    // an area 640 high is 360 wide, and in an area 600 wide it starts 120 from the left edge. The
    // clip's size is known once Play has opened it, so this has to come after.
    const float h = area.height,
                w = h * static_cast<float>(video->player().width()) / static_cast<float>(video->player().height());
    // Play was given no holder, so the loader follows the widget's own size and the picture
    // stretches with it.
    video->SetSize(w, h);
    video->SetPosition(area.x + (area.width - w) / 2, area.y);
  };
  // Windows are grouped by the package that holds their skin, so a new window needs a row in its
  // package's list, pairing its id with its skin and window class.
  InitWindowPackage(
      BinderOf<PreloadBinder>(), "Preload",
      {Window(WindowId::FULL_ROOT, SkinOf<UIFullBannerRootFrame>(), WindowOf<FullBannerRootWindow>(), false),
       Window(WindowId::PRELOAD, SkinOf<UIPreloadFrame>(), WindowOf<PreloadWindow>(), false)});
  InitWindowPackage(BinderOf<GearsBinder>(), "Gears",
                    {Window(WindowId::FLASH_TIP, SkinOf<UIFlashTipFrame>(), WindowOf<FlashTipWindow>(), false)});
  InitWindowPackage(
      BinderOf<GameBinder>(), "Game",
      {Window(WindowId::MAIN, SkinOf<UIGamingFrame>(), WindowOf<GamingWindow>(), false),
       Window(WindowId::SETTLE, SkinOf<UISettleFrame>(), WindowOf<SettleWindow>(), false),
       Window(WindowId::BUS_SELECT, SkinOf<UICarSelectFrame>(), WindowOf<CarSelectWindow>(), false),
       Window(WindowId::STAFF_UNLOCK, SkinOf<UIUnlockStaffFrame>(), WindowOf<StaffUnlockWindow>(), false),
       Window(WindowId::MORE_TOURIST_ASK, SkinOf<UIJoinBusAskFrame>(), WindowOf<JoinBusAskWindow>(), false),
       Window(WindowId::IDLE_MAIN, SkinOf<UIIdleMainFrame>(), WindowOf<IdleMainWindow>(), false),
       Window(WindowId::FAIL, SkinOf<UIFailFrame>(), WindowOf<FailWindow>(), false)});
}

void WinTool::InitWindowPackage(const BinderType& binderType, const std::string& packageName,
                                const std::vector<Window>& rows) {
  // The binder runs before the package's windows are registered; a binder type without a BindAll
  // function is skipped, and its rows are still registered.
  if (binderType.BindAll) binderType.BindAll();
  for (const Window& row : rows)
    WindowManager::Register(row.windowId, packageName, binderType, row.skinType, row.windowType, row.multiOpen);
}

// The text travels as the sole open argument of the tip window, so RegisterWindows must have run
// before a tip is shown.
void WinTool::FlashTip(const std::string& htmlText) { WindowManager::Open(WindowId::FLASH_TIP, {htmlText}); }
