/*
 * Turns a paid amount into the sum still missing and a bar height.
 */
#include "ui/UIUnlockerCom.h"

#include <string>

void UIUnlockerCom::OnConstruct() {
  imgProgress = GetChild<eng::UIImage>("imgProgress");
  lblRemain = GetChild("lblRemain");
  if (imgProgress) _fullHeight = imgProgress->height();
}

void UIUnlockerCom::UpdateProgress(int payed, int total) {
  if (lblRemain) lblRemain->SetText(std::to_string(total - payed));
  // Scaled from the height at construction, so updates do not compound: 25 of 100 on a 40-unit bar
  // gives 10.
  if (imgProgress && total > 0)
    imgProgress->SetSize(imgProgress->width(), _fullHeight * static_cast<float>(payed) / static_cast<float>(total));
}
