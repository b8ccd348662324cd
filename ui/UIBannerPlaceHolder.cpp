/*
 * Opens and closes the banner's strip and passes its height on to the full-screen windows. AdLabor
 * reaches the live instance through two hooks set during static initialization; ShowBanner and
 * HideBanner flip one flag, and UpdateState derives size, page and reserved height from it.
 */
#include "ui/UIBannerPlaceHolder.h"

#include "platform/services/AdService.h"
#include "services/AdLabor.h"
#include "services/AdSceneName.h"
#include "ui/OcclusionFullWinExtend.h"
#include "ui/UIStacker.h"

namespace {
// The advertising layer asks through its hooks whether the banner has its place on screen.
const bool kBannerHooked = [] {
  AdLabor::hasBannerPlace = [] { return UIBannerPlaceHolder::inst != nullptr; };
  // Uses inst without a check, so hasBannerPlace must have answered true first.
  AdLabor::showBannerInPlace = [] { UIBannerPlaceHolder::inst->ShowBanner(); };
  return true;
}();
}  // namespace

UIBannerPlaceHolder::~UIBannerPlaceHolder() {
  if (inst == this) inst = nullptr;
}

void UIBannerPlaceHolder::OnConstruct() {
  inst = this;
  ctrlState = GetController("ctrlState");
  gpHolder = GetChild<eng::UIImage>("gpHolder");
  tlShowUp = GetTransition("tlShowUp");
}

void UIBannerPlaceHolder::ShowBanner() {
  auto& ads = eng::AdService::inst();
  if (ads.IsAvaiable(AdSceneName::SCN_BANNER))
    ads.ShowBanner(AdSceneName::SCN_BANNER);
  else
    ads.Load(AdSceneName::SCN_BANNER);
  // Repeated calls reach the ad service again, but the layout is redone only on a real change.
  if (!_isShowUp) {
    _isShowUp = true;
    UpdateState();
  }
}

void UIBannerPlaceHolder::HideBanner() {
  eng::AdService::inst().CloseAllBanner();
  if (_isShowUp) {
    _isShowUp = false;
    UpdateState();
  }
}

void UIBannerPlaceHolder::UpdateState() {
  const float h = _isShowUp ? BANNER_HEIGHT : 0;
  SetSize(width(), h);
  if (ctrlState) ctrlState->SetSelectedIndex(_isShowUp ? 1 : 0);
  // Stored before the windows are resized, because ValidateSize reads it: a root height of 1280
  // leaves them 1200.
  OcclusionFullWinExtend::FixBottomHeight = h;
  UIStacker::AdaptWinValidateSize();
}
