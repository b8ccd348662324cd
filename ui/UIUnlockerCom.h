#pragma once
// The unlock gauge of a locked slot ("ParkScene"): what is still missing, and a bar of the paid
// share. Every slot gauge of the park is one of these (the stage rebinds the unlocker items).
#include "park/IInvestUI.h"
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"

class UIUnlockerCom : public eng::UIComponent, public IInvestUI {
 public:
  eng::UIImage* imgProgress = nullptr;
  eng::UIObject* lblRemain = nullptr;
  float _fullHeight = 0;

  void OnConstruct() override;
  void UpdateProgress(int payed, int total) override;
  void ChangeInvestState(bool investing) override {}
};
