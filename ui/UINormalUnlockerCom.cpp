/*
 * Shows an investment gauge as the amount still to pay and a bar whose height follows the paid
 * share.
 */
#include "ui/UINormalUnlockerCom.h"

#include <string>

void UINormalUnlockerCom::OnConstruct() {
  imgProgress = GetChild<eng::UIImage>("imgProgress");
  lblRemain = GetChild("lblRemain");
}

void UINormalUnlockerCom::UpdateProgress(int payed, int total) {
  if (lblRemain) lblRemain->SetText(std::to_string(total - payed));
  // A total of 0 leaves the bar untouched, which avoids a division by zero.
  if (imgProgress && total > 0)
    imgProgress->SetSize(imgProgress->width(), height() * static_cast<float>(payed) / static_cast<float>(total));
}
