#pragma once
// The countdown before an idle interstitial on the park main window ("Game"). Once a second it
// asks whether one is due within 5 s; when it becomes due the widget shows 4, 3, 2, 1 on the next
// ticks while its ring empties over 4 s, and then the interstitial is shown. "ctrlState" 0 = idle,
// 1 = counting down.
#include "platform/ui/UIController.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITransition.h"
#include "platform/ui/UITween.h"
#include "ui/UIItem.h"

class UIADTickerCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/ADTickerCom";
  static UIADTickerCom* CreateInstance() { return CreateItem<UIADTickerCom>("Game", "ADTickerCom"); }
  static constexpr int TIP_TIME_BEFORE_PLAY = 5;
  static constexpr float RING_TIME = 4;

  eng::UIController* ctrlState = nullptr;
  eng::UIImage* imgProgress = nullptr;
  eng::UIObject* txtTime = nullptr;
  eng::UITransition* tlFadeOut = nullptr;
  eng::UITransition* tlFadeIn = nullptr;
  int _state = 0;
  int _tick2Play = 0;
  eng::UITweenHandle _tlCountDown;

  ~UIADTickerCom() override;
  void OnConstruct() override;
  void Dispose() override;
  void OnTicker();

 private:
  void TickOnce();
  void PlayRing();
  void Release();
  int _timer = 0;
};
