#pragma once
// The room at the bottom of the screen for the advertising banner: 80 UI units while the banner
// is up (even while it is still loading), 0 otherwise; the windows read it from FixBottomHeight.
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITransition.h"

class UIBannerPlaceHolder : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Preload/BannerPlaceHolder";
  static inline eng::Ref<UIBannerPlaceHolder> inst;
  static constexpr float BANNER_HEIGHT = 80;

  eng::UIController* ctrlState = nullptr;
  eng::UIImage* gpHolder = nullptr;
  eng::UITransition* tlShowUp = nullptr;

  ~UIBannerPlaceHolder() override;
  void OnConstruct() override;
  void ShowBanner();
  void HideBanner();
  bool isShowUp() const { return _isShowUp; }

 private:
  void UpdateState();
  bool _isShowUp = false;
};
