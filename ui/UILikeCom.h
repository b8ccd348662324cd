#pragma once
// The like counter of bus mode ("Game"), the money counter's twin: it rolls to the level's like
// count in a quarter of a second; built, it counts up from 0.
#include "platform/ui/UIShape.h"
#include "platform/ui/UITween.h"
#include "ui/UIItem.h"
#include "ui/UILabelText.h"

class UILikeCom : public UILabelText {
 public:
  static constexpr const char* URL = "ui://Game/LikeCom";
  static UILikeCom* CreateInstance() { return CreateItem<UILikeCom>("Game", "LikeCom"); }
  static constexpr float ROLL_TIME = 0.25f;
  // The live like counter, or null.
  static inline eng::Ref<UILikeCom> inst;

  eng::UIShape* posFlyIn = nullptr;
  int _count = 0;
  int _tweenValue = 0;
  eng::UITweenHandle _tlLike;

  ~UILikeCom() override;
  void OnConstruct() override;
  void Dispose() override;
  void OnCoinChange(int delta);

 private:
  void Release();
  bool _listening = false;
};
