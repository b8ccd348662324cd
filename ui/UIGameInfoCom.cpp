/*
 * Connects the bus to the HUD: a hook installed during static initialisation passes the driven
 * share to the current UIGameInfoCom, which widens its progress bar.
 */
#include "ui/UIGameInfoCom.h"

#include <string>

#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"

namespace {
// The bus reports the share of the road driven through its hook every frame.
const bool kProgressHooked = (
    ExpressCar::onProgress =
        [](float share) {
          // The hook outlives any one HUD, so reports that arrive while none exists are dropped.
          if (UIGameInfoCom::inst) UIGameInfoCom::inst->UpdateProgress(share);
        },
    true);
}  // namespace

UIGameInfoCom::~UIGameInfoCom() {
  // The test matters when a newer HUD has already taken `inst`: the old one's end must not clear
  // it.
  if (inst == this) inst = nullptr;
}

void UIGameInfoCom::OnConstruct() {
  inst = this;
  comProgressBar = GetChild<UIGameProgressBar>("comProgressBar");
  comCurLv = GetChild("comCurLv");
  if (comCurLv) comCurLv->SetText(std::to_string(BusGameManager::gameLv));
  if (comProgressBar && comProgressBar->imgProgress)
    comProgressBar->imgProgress->SetSize(0, comProgressBar->imgProgress->height());
}

void UIGameInfoCom::Dispose() {
  if (inst == this) inst = nullptr;
  eng::UIComponent::Dispose();
}

void UIGameInfoCom::UpdateProgress(float ratio) {
  if (!comProgressBar || !comProgressBar->imgProgress) return;
  eng::UIImage* img = comProgressBar->imgProgress;
  // The width is measured against the whole bar: 300 wide at ratio 0.5 gives 150. The ratio is not
  // clamped here.
  img->SetSize(comProgressBar->width() * ratio, img->height());
}
