#pragma once
// The on-screen joystick of the park: it appears under the finger where the player touches down,
// the knob follows the finger within `_radius` (design units of the UI), and the two axes report
// the knob's offset as a point of the unit disc (right and up are positive). WASD and the arrow
// keys drive it too. Touches that start on a touchable UI object belong to the UI, not to the
// stick. It reads input only while its object is active: hiding the object releases it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class Joystick : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_radius", &Joystick::_radius)
        .Add("_knobRadius", &Joystick::_knobRadius)
        .Add("_deadZone", &Joystick::_deadZone)
        .Add("_useKeys", &Joystick::_useKeys)
        .Add("_ringColor", &Joystick::_ringColor)
        .Add("_knobColor", &Joystick::_knobColor);
  }

  // Both in [-1, 1]; (horizontal, vertical) never leaves the unit disc. Zero while released,
  // within the dead zone or hidden.
  float horizontal() const { return _axes.x; }
  float vertical() const { return _axes.y; }
  Vec2 axes() const { return _axes; }
  // Drops the held direction as if the finger had lifted; a finger still down or a key still held
  // gives no direction again until it is lifted and pressed anew.
  void Release();

  // A finger is holding the stick.
  bool held() const { return _fingerId >= 0; }
  // Where the ring and the knob are drawn, in screen pixels (origin bottom-left, as touches).
  Vec2 basePosition() const { return _base; }
  Vec2 knobPosition() const { return _knob; }
  // The drag radius in screen pixels (the design radius times the UI's content scale).
  float radiusPixels() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Draws the ring and the knob on the 2D layer while a finger holds the stick.
  void DrawStick() const;

  float _radius = 110;      // design units
  float _knobRadius = 46;   // design units
  float _deadZone = 0.02f;  // share of the radius below which the stick gives no direction
  bool _useKeys = true;
  Color _ringColor{1, 1, 1, 0.85f};
  Color _knobColor{1, 1, 1, 0.9f};

 private:
  void ReadTouches();
  void ReadKeys();
  bool TouchStartsOnUI(Vec2 screenPos) const;
  void Grab(int fingerId, Vec2 screenPos);
  void Lift();
  void Drag(Vec2 screenPos);

  int _fingerId = -1;
  bool _keysLatched = false;  // released while keys were held: wait for them to lift
  Vec2 _base{0};
  Vec2 _knob{0};
  Vec2 _axes{0};
};

}  // namespace eng
