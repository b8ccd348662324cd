#pragma once
// Paper confetti thrown from a top corner of the screen into the middle, fluttering down as air
// slows it, drawn inside the UI through the object wrapper like the coin bursts. A fixed set of
// pieces, made once: playing it again relaunches them.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/UIGoWrapper.h"

class ConfettiFx : public eng::Component, public eng::IUIDrawable {
 public:
  static constexpr int MAX_PIECES = 48;

  template <class F>
  static void Reflect(F& f) {
    f.Add("_count", &ConfettiFx::_count)
        .Add("_side", &ConfettiFx::_side)
        .Add("_speed", &ConfettiFx::_speed)
        .Add("_gravity", &ConfettiFx::_gravity)
        .Add("_drag", &ConfettiFx::_drag)
        .Add("_life", &ConfettiFx::_life)
        .Add("_size", &ConfettiFx::_size);
  }

  void Start() override;
  void Update() override;
  void DrawUI(eng::UIDrawList& list, const eng::UIAffine& m, eng::Vec2 centre, eng::Vec2 unitScale, float alpha,
              float contentScale) override;
  int liveCount() const;

  int _count = 36;
  float _side = 1;  // 1: thrown from the left corner to the right; −1 the other way
  float _speed = 10;
  float _gravity = 5;
  float _drag = 1.4f;  // share of the speed lost a second
  float _life = 2.0f;
  float _size = 0.13f;

 private:
  struct Piece {
    eng::Vec2 pos{0}, vel{0};
    float age = 0, life = 0, spin = 0, spinRate = 0, sway = 0;
    int colour = 0;
    bool live = false;
  };
  void Launch(Piece& p);
  float Next01();
  std::array<Piece, MAX_PIECES> _pieces{};
  uint32_t _seed = 0;
};
