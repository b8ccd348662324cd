#pragma once
// The revive offer on the bus HUD: after a crash, while thrown-out passengers wait and a revive
// video is ready, it shows for 5 s; watching the video to the end brings the passengers back to
// their seats, anything else loses them for good.
#include <memory>

#include "platform/ui/UIImage.h"
#include "platform/ui/UITransition.h"
#include "platform/ui/UITween.h"
#include "ui/UIItem.h"

class UIReviveCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/ReviveCom";
  static UIReviveCom* CreateInstance() { return CreateItem<UIReviveCom>("Game", "ReviveCom"); }
  static constexpr float TIME_OUT = 5.0f;
  static inline eng::Ref<UIReviveCom> inst;

  eng::UIImage* imgTiming = nullptr;
  eng::UITransition* tlShowUp = nullptr;

  ~UIReviveCom() override;
  void OnConstruct() override;
  void Dispose() override;

  // The level manager has rebuilt the bus behind a crash.
  void OnBusRevive();
  void UpdateShowState(bool show);
  void OnReviveClick();
  void OnRwdClose(bool rewarded);

 private:
  void CancelTimeOut();
  eng::UITweenHandle _tlHide;
  int _timeOut = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
