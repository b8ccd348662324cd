#pragma once
// The level number and the route progress on the bus HUD; the player's bus feeds the progress
// every frame through `inst`.
#include "ui/UIGameProgressBar.h"

class UIGameInfoCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/GameInfoCom";
  static UIGameInfoCom* CreateInstance() { return CreateItem<UIGameInfoCom>("Game", "GameInfoCom"); }
  static inline eng::Ref<UIGameInfoCom> inst;

  UIGameProgressBar* comProgressBar = nullptr;
  eng::UIObject* comCurLv = nullptr;

  ~UIGameInfoCom() override;
  void OnConstruct() override;
  void Dispose() override;
  // `ratio` 0..1 along the road.
  void UpdateProgress(float ratio);
};
