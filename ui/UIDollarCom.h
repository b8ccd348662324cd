#pragma once
// The park money counter ("Game"): it rolls its number to every new total in a quarter of a
// second. A change that comes during a roll jumps to the previous total and rolls on from there.
#include <vector>

#include "platform/ui/UIShape.h"
#include "platform/ui/UITween.h"
#include "ui/UIItem.h"
#include "ui/UILabelText.h"

class UIDollarCom : public UILabelText {
 public:
  static constexpr const char* URL = "ui://Game/DollarCom";
  static UIDollarCom* CreateInstance() { return CreateItem<UIDollarCom>("Game", "DollarCom"); }
  static constexpr float ROLL_TIME = 0.25f;
  // The live money counters.
  static inline std::vector<UIDollarCom*> lstDiamondCom;

  eng::UIShape* gpPos = nullptr;
  int _curCoin = 0;
  int _twValue = 0;
  eng::UITweenHandle _twCoin;

  ~UIDollarCom() override;
  void OnConstruct() override;
  void Dispose() override;

 private:
  void OnCoinChange(int delta);
  void ShowValue(int value);
  void Release();
  bool _listening = false;
};
