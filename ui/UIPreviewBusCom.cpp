/*
 * Animates the share of the next bus that the level just passed has earned. ShowLevelUnlock picks
 * the bus and takes the start and end shares from two tables, PlayProgress rolls between them in
 * half a second, and ShowValue draws each step. Levels without a share hide the widget.
 */
#include "ui/UIPreviewBusCom.h"

#include <cmath>
#include <string>

#include "bus/BusGameManager.h"
#include "bus/BusModel.h"

// Levels 0 and 1 stay at 0, and from 2 on the shares repeat every four levels. Level 8 gives k =
// (8 - 2) % 4 = 2, so 0.5 in the lower table and 0.75 in the upper one.
std::array<float, UIPreviewBusCom::TABLE_SIZE> UIPreviewBusCom::MakeTable(bool upper) {
  std::array<float, TABLE_SIZE> t{};
  for (int lv = 2; lv < TABLE_SIZE; ++lv) {
    const int k = (lv - 2) % 4;
    t[static_cast<size_t>(lv)] = (k + (upper ? 1 : 0)) * 0.25f;
  }
  return t;
}

UIPreviewBusCom::UIPreviewBusCom() = default;

void UIPreviewBusCom::OnConstruct() {
  ctrlTypes = GetController("ctrlTypes");
  ctrlState = GetController("ctrlState");
  imgGetRwd = GetChild<eng::UIImage>("imgGetRwd");
  imgUnlocked = GetChild<eng::UILoader>("imgUnlocked");
  imgProgress = GetChild<eng::UILoader>("imgProgress");
  lblRatio = GetChild("lblRatio");
  tlUnlocked = GetTransition("tlUnlocked");
  tlGetIt = GetTransition("tlGetIt");
}

void UIPreviewBusCom::Dispose() {
  if (_tlProgress) _tlProgress->Kill();
  eng::UIComponent::Dispose();
}

void UIPreviewBusCom::ShowLevelUnlock() {
  const int next = BusGameManager::gameLv;
  // The level number is one past the level passed, so 3 to 18 stands for passed levels 2 to 17,
  // the table entries that hold a share.
  if (next < 3 || next > TABLE_SIZE) {
    visible = false;
    return;
  }
  visible = true;
  const int passed = next - 1;
  if (ctrlTypes) ctrlTypes->SetSelectedIndex(BusModel::inst()->FetchIdxByLevel(passed));
  if (ctrlState) ctrlState->SetSelectedIndex(0);
  if (auto* frame = parent(); frame && frame->GetController("ctrlState"))
    frame->GetController("ctrlState")->SetSelectedIndex(To(passed) == 1.0f ? 1 : 0);
  PlayProgress(From(passed), To(passed));
}

void UIPreviewBusCom::PlayProgress(float from, float to) {
  if (_tlProgress) _tlProgress->Kill();
  _ratio = from;
  ShowValue(from);
  _tlProgress = eng::UITween::To(from, to, 0.5f);
  _tlProgress->SetTarget(this)
      .OnUpdate([this](const eng::UITweener& t) {
        _ratio = t.value.x;
        ShowValue(_ratio);
      })
      .OnComplete([this, to] {
        _ratio = to;
        ShowValue(_ratio);
        // The state changes only when the roll is over and the bus is full; a roll that ends at
        // 0.75 leaves it at 0.
        if (_ratio >= 1 && ctrlState) ctrlState->SetSelectedIndex(1);
      });
}

void UIPreviewBusCom::ShowValue(float v) {
  if (imgProgress) imgProgress->SetFillAmount(1 - v);  // covers the part not yet earned
  // A hair below the ceiling so that 0.75 in floats still reads 75 %.
  if (lblRatio) lblRatio->SetText(std::to_string(static_cast<int>(std::ceil(v * 100 - 1e-3f))) + "%");
}
