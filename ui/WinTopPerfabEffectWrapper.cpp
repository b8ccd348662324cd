/*
 * Centres a short-lived effect widget on a global UI point over a window.
 */
#include "ui/WinTopPerfabEffectWrapper.h"

#include "platform/render/ParticleSystem.h"
#include "ui/CoinBurstFx.h"
#include "ui/UITool.h"

UIPrefabEffectWrapper* WinTopPerfabEffectWrapper::Play(eng::UIComponent* win, eng::Vec2 posGlobal,
                                                       const eng::GameObject* objPrefab, float durSec,
                                                       eng::Color color) {
  if (!win || !objPrefab) return nullptr;
  if (!UITool::HasLoaded("Gears")) UITool::LoadUIPackage("Gears", true);
  UIPrefabEffectWrapper* fx = UIPrefabEffectWrapper::CreateInstance();
  if (!fx) return nullptr;
  fx->touchable = false;
  fx->_autoDispose = true;
  win->AddChild(fx);
  // Half the widget's size comes off to centre it: one of 100 by 60 aimed at local (300, 200)
  // lands at (250, 170).
  fx->SetXY(win->GlobalToLocal(posGlobal) - fx->size() * 0.5f);
  fx->Play(objPrefab, nullptr, durSec, {0, 0}, true);
  // Tinting follows Play because the components belong to the copy Play makes; either may be
  // absent.
  if (auto* particles = fx->GetComponentFromNative<eng::ParticleSystem>()) particles->_startColor = color;
  if (auto* coins = fx->GetComponentFromNative<CoinBurstFx>()) coins->_color = color;
  return fx;
}
