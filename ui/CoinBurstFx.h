#pragma once
// Gold coins bursting out of a point and falling away, drawn inside the UI through the object
// wrapper. Speeds and sizes are in object units; the wrapper's scale turns them into UI units.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/UIGoWrapper.h"

class CoinBurstFx : public eng::Component, public eng::IUIDrawable {
 public:
  static constexpr int MAX_COINS = 48;

  template <class F>
  static void Reflect(F& f) {
    f.Add("_count", &CoinBurstFx::_count)
        .Add("_speed", &CoinBurstFx::_speed)
        .Add("_gravity", &CoinBurstFx::_gravity)
        .Add("_life", &CoinBurstFx::_life)
        .Add("_emitSec", &CoinBurstFx::_emitSec)
        .Add("_coinSize", &CoinBurstFx::_coinSize)
        .Add("_color", &CoinBurstFx::_color)
        .Add("_rimColor", &CoinBurstFx::_rimColor);
  }

  void Start() override;
  void Update() override;
  void DrawUI(eng::UIDrawList& list, const eng::UIAffine& m, eng::Vec2 centre, eng::Vec2 unitScale, float alpha,
              float contentScale) override;
  int liveCount() const;

  int _count = 28;
  float _speed = 6.5f;
  float _gravity = 14;
  float _life = 1.4f;
  float _emitSec = 1.6f;  // coins that land within this time fly again
  float _coinSize = 0.34f;
  eng::Color _color{1.0f, 0.80f, 0.18f, 1};
  eng::Color _rimColor{0.85f, 0.55f, 0.05f, 1};

 private:
  struct Coin {
    eng::Vec2 pos{0}, vel{0};
    float age = 0, life = 0, spin = 0;
    bool live = false;
  };
  void Launch(Coin& c);
  float Next01();
  std::array<Coin, MAX_COINS> _coins{};
  float _elapsed = 0;
  uint32_t _seed = 0;
};
