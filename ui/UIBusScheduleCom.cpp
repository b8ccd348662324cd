/*
 * Shows progress by resizing an image's height: construction records the authored height as full,
 * then empties the bar.
 */
#include "ui/UIBusScheduleCom.h"

void UIBusScheduleCom::OnConstruct() {
  imgProgress = GetChild<eng::UIImage>("imgProgress");
  if (!imgProgress) return;
  _fullHeight = imgProgress->height();
  imgProgress->SetSize(imgProgress->width(), 0);
}

void UIBusScheduleCom::UpdateProgress(float ratio) {
  if (imgProgress) imgProgress->SetSize(imgProgress->width(), _fullHeight * ratio);
}
