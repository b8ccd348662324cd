/*
 * Starts an asynchronous scene load and draws its progress as the width of a bar. A timer added at
 * construction polls the load through UpdateBar; completion draws once more and then calls
 * OnSceneLoaded. ForgetLoad cuts the ties to timer and load, and can run from both Dispose and the
 * destructor.
 */
#include "ui/UISceneLoadingCom.h"

#include <algorithm>

#include "platform/ui/UITimers.h"

UISceneLoadingCom::~UISceneLoadingCom() { ForgetLoad(); }

void UISceneLoadingCom::OnConstruct() {
  imgProgress = GetChild<eng::UIImage>("imgProgress");
  _fullWidth = width();
  if (imgProgress) imgProgress->SetSize(0, imgProgress->height());
  _frameTimer = eng::UITimers::Add(
      0, 0, [this] { UpdateBar(); }, this);
}

void UISceneLoadingCom::Dispose() {
  ForgetLoad();
  eng::UIComponent::Dispose();
}

void UISceneLoadingCom::ForgetLoad() {
  if (_frameTimer) eng::UITimers::Remove(_frameTimer);
  _frameTimer = 0;
  // The load is shared and may outlive this widget, so the callback that captures this is cleared
  // first.
  if (_asyncLoad) _asyncLoad->completed = nullptr;
  _asyncLoad.reset();
  OnSceneLoaded = nullptr;
}

void UISceneLoadingCom::AsyncJoinScene(const std::string& name) {
  _nameScene = name;
  _asyncLoad = eng::LoadSceneAsync(name);
  _asyncLoad->completed = [this](bool) {
    UpdateBar();
    if (OnSceneLoaded) OnSceneLoaded();
  };
}

// For a full width of 320 and a progress of 0.45, p is 0.5 and the bar is 20 + 300 * 0.5 = 170
// wide.
float UISceneLoadingCom::BarWidth(float fullWidth, float progress) {
  const float p = std::min(progress / 0.9f, 1.0f);
  return std::max(HEAD_WIDTH + (fullWidth - HEAD_WIDTH) * p, 0.0f);
}

void UISceneLoadingCom::UpdateBar() {
  if (!_asyncLoad || !imgProgress) return;
  imgProgress->SetSize(BarWidth(_fullWidth, _asyncLoad->progress()), imgProgress->height());
}
