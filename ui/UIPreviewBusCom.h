#pragma once
// Progress toward the next bus on the settle screen. Levels 2–5, 6–9, 10–13 and 14–17 each fill
// one bus in four steps of 25 %; `_from[L]` → `_to[L]` is what passing level L adds.
#include <array>

#include "platform/ui/UIController.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITransition.h"
#include "platform/ui/UITween.h"
#include "ui/UIItem.h"

class UIPreviewBusCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/PreviewBusCom";
  static UIPreviewBusCom* CreateInstance() { return CreateItem<UIPreviewBusCom>("Game", "PreviewBusCom"); }
  static constexpr int TABLE_SIZE = 18;

  eng::UIController* ctrlTypes = nullptr;
  eng::UIController* ctrlState = nullptr;
  eng::UIImage* imgGetRwd = nullptr;
  eng::UILoader* imgUnlocked = nullptr;
  eng::UILoader* imgProgress = nullptr;
  eng::UIObject* lblRatio = nullptr;
  eng::UITransition* tlUnlocked = nullptr;
  eng::UITransition* tlGetIt = nullptr;

  UIPreviewBusCom();
  void OnConstruct() override;
  void Dispose() override;
  // Reads the level number already raised past the passed level.
  void ShowLevelUnlock();
  float ratio() const { return _ratio; }
  static float From(int lv) { return _from[static_cast<size_t>(lv)]; }
  static float To(int lv) { return _to[static_cast<size_t>(lv)]; }

 private:
  void PlayProgress(float from, float to);
  void ShowValue(float v);
  static std::array<float, TABLE_SIZE> MakeTable(bool upper);
  eng::UITweenHandle _tlProgress;
  float _ratio = 0;
  static inline const std::array<float, TABLE_SIZE> _from = MakeTable(false);
  static inline const std::array<float, TABLE_SIZE> _to = MakeTable(true);
};
