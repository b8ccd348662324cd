#pragma once
// Unlock a bus by watching a video: "ctrlState" 0 when the video is ready, 1 while it loads. A
// video watched to the end unlocks `_idxBus4Unlock` and makes it the bus in use.
#include <functional>
#include <memory>

#include "platform/ui/UIButton.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UITransition.h"
#include "ui/UIItem.h"

class UIBtnGetSkin : public eng::UIButton {
 public:
  static constexpr const char* URL = "ui://Game/BtnGetSkin";
  static UIBtnGetSkin* CreateInstance() { return CreateItem<UIBtnGetSkin>("Game", "BtnGetSkin"); }

  eng::UIController* ctrlState = nullptr;
  eng::UIController* ctrlUIType = nullptr;
  eng::UITransition* tlLoading = nullptr;
  std::function<void(bool)> OnSkinVideoClose;
  int _idxBus4Unlock = 0;

  ~UIBtnGetSkin() override;
  void OnConstruct() override;
  void Dispose() override;
  void InitBus(int idxBus) { _idxBus4Unlock = idxBus; }
  void UpdateState();

 private:
  void OnVideoStateChange(bool available) { UpdateState(); }
  void OnAdClick();
  void OnVideoClose(bool rewarded);
  void RemoveHandler();
  bool _listening = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
