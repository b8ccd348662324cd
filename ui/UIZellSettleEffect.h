#pragma once
// The coin burst of the settle screen. Instances are pooled: a finished burst goes back to the
// pool and is reused; the pool only grows.
#include <vector>

#include "ui/UIPrefabEffectWrapper.h"

class UIZellSettleEffect : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Gears/ZellSettleEffect";
  static UIZellSettleEffect* CreateInstance() { return CreateItem<UIZellSettleEffect>("Gears", "ZellSettleEffect"); }
  static constexpr float DUR_SHING = 3.0f;
  static constexpr const char* PACKAGE = "Gears";
  static constexpr const char* MONEY_PATH = "Prefabs/ZellSettleEft";

  static inline const eng::GameObject* objCustomMoney = nullptr;
  static inline std::vector<eng::Ref<UIZellSettleEffect>> poolReuse;  // a disposed one tests false

  UIPrefabEffectWrapper* wrpPfbEft = nullptr;

  void OnConstruct() override;
  void Dispose() override;
  // An idle instance from the pool, or a new one.
  static UIZellSettleEffect* FetchInst();
  // `pos` in global UI units; no holder = the UI root; `idx` −1 puts it on top. `effect` is the
  // template shown (the money burst when none).
  void Play(eng::Vec2 pos, eng::UIComponent* holder, float dur, int idx, const eng::GameObject* effect = nullptr);
  static void Recycle(UIZellSettleEffect* effect);
  // Frees the pooled instances (the UI is going away).
  static void ClearPool();

 private:
  void OnPlayEnd() { Recycle(this); }
};
