/*
 * Plays coin bursts from a pool. FetchInst hands out an idle instance or creates one, Play
 * attaches it and starts the effect, and the end of the effect calls Recycle, which detaches,
 * hides and pools it again. ClearPool disposes the idle ones at shutdown.
 */
#include "ui/UIZellSettleEffect.h"

#include <algorithm>

#include "platform/core/RunStatics.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRoot.h"
#include "ui/UITool.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&UIZellSettleEffect::ClearPool);
}  // namespace

void UIZellSettleEffect::OnConstruct() {
  touchable = false;
  wrpPfbEft = GetChild<UIPrefabEffectWrapper>("wrpPfbEft");
}

void UIZellSettleEffect::Dispose() {
  // Takes a pooled instance out of the pool, so FetchInst cannot hand out a disposed burst.
  std::erase(poolReuse, this);
  eng::UIComponent::Dispose();
}

UIZellSettleEffect* UIZellSettleEffect::FetchInst() {
  // A function-local static is initialised once, so the shutdown hook is added on the first fetch
  // and not again.
  static const bool hooked = [] {
    eng::UIRoot::shutdownHooks.push_back([] {
      ClearPool();
      // Play loads the template when this is null, so a later run fetches it afresh.
      objCustomMoney = nullptr;
    });
    return true;
  }();
  (void)hooked;
  std::erase_if(poolReuse, [](const eng::Ref<UIZellSettleEffect>& fx) { return !fx; });
  if (poolReuse.empty()) {
    // The preload screen normally loads "Gears"; a burst must not depend on it.
    if (!UITool::HasLoaded(PACKAGE)) UITool::LoadUIPackage(PACKAGE, true);
    return CreateInstance();
  }
  UIZellSettleEffect* fx = poolReuse.front().get();
  poolReuse.erase(poolReuse.begin());
  // Recycle hid it when it went back to the pool.
  fx->visible = true;
  return fx;
}

void UIZellSettleEffect::Play(eng::Vec2 pos, eng::UIComponent* holder, float dur, int idx,
                              const eng::GameObject* effect) {
  if (!objCustomMoney) objCustomMoney = eng::Templates::Load(MONEY_PATH);
  if (!holder) {
    holder = &eng::UIRoot::inst();
    // The root becomes the parent, so the global point is turned into the root's own coordinates.
    pos = holder->GlobalToLocal(pos);
  }
  if (idx == -1)
    holder->AddChild(this);
  else
    holder->AddChildAt(this, idx);
  SetXY(pos);
  if (wrpPfbEft)
    wrpPfbEft->Play(
        effect ? effect : objCustomMoney, [this] { OnPlayEnd(); }, dur, {1, 1}, true);
}

void UIZellSettleEffect::Recycle(UIZellSettleEffect* effect) {
  if (!effect) return;
  effect->RemoveFromParent();
  effect->visible = false;
  poolReuse.push_back(effect);
}

void UIZellSettleEffect::ClearPool() {
  // Dispose erases from poolReuse; moving the list out first keeps that from changing the vector
  // being looped over.
  auto pool = std::move(poolReuse);
  poolReuse.clear();
  for (const eng::Ref<UIZellSettleEffect>& fx : pool)
    if (fx) fx->Dispose();
}
