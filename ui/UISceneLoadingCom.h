#pragma once
// The scene-loading bar of the preload screen: it starts loading a scene and grows from its
// 20-unit head to the full width as the load goes on (the load reports 0.9 once only the start
// of the scene remains, so 0.9 already fills the bar).
#include <memory>
#include <string>

#include "core/DelegateDef.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"

class UISceneLoadingCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Preload/SceneLoadingCom";
  static constexpr float HEAD_WIDTH = 20.0f;
  static UISceneLoadingCom* CreateInstance() { return CreateItem<UISceneLoadingCom>("Preload", "SceneLoadingCom"); }

  eng::UIImage* imgProgress = nullptr;
  calleeVoid OnSceneLoaded;

  ~UISceneLoadingCom() override;
  void OnConstruct() override;
  void Dispose() override;
  void AsyncJoinScene(const std::string& name);
  // The bar's width for a load progress.
  static float BarWidth(float fullWidth, float progress);
  float fullWidth() const { return _fullWidth; }
  const eng::SceneLoadOperation* asyncLoad() const { return _asyncLoad.get(); }

 private:
  void UpdateBar();
  void ForgetLoad();
  std::string _nameScene;
  std::shared_ptr<eng::SceneLoadOperation> _asyncLoad;
  float _fullWidth = 0;
  int _frameTimer = 0;
};
