#pragma once
// Hire a staff member by watching a video ("Game"): "ctrlState" 0 when the video is ready, 1 while
// it loads. A video watched to the end calls OnVideoRwd(true).
#include <functional>
#include <memory>

#include "platform/ui/UIButton.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UITransition.h"
#include "ui/UIItem.h"

class UIBtnGetStaff : public eng::UIButton {
 public:
  static constexpr const char* URL = "ui://Game/BtnGetStaff";
  static UIBtnGetStaff* CreateInstance() { return CreateItem<UIBtnGetStaff>("Game", "BtnGetStaff"); }

  eng::UIController* ctrlState = nullptr;
  eng::UITransition* tlLoading = nullptr;
  std::function<void(bool)> OnVideoRwd;

  ~UIBtnGetStaff() override;
  void OnConstruct() override;
  void Dispose() override;
  void UpdateState();

 private:
  void OnVideoStateChange(bool available) { UpdateState(); }
  void OnAdClick();
  void OnVideoClose(bool rewarded);
  void RemoveHandler();
  bool _listening = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
