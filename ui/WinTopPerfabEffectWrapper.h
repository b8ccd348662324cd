#pragma once
// A one-off effect over a window: an effect widget put on top of the window at a global UI
// position, playing a copy of the template for a time and then taking itself away, its
// particles tinted (the particle system's start colour, a coin burst's coins).
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "ui/UIPrefabEffectWrapper.h"

class WinTopPerfabEffectWrapper {
 public:
  // The playing widget, or null when the effect widget cannot be made.
  static UIPrefabEffectWrapper* Play(eng::UIComponent* win, eng::Vec2 posGlobal, const eng::GameObject* objPrefab,
                                     float durSec, eng::Color color);
};
