#pragma once
// The guide's camera trip: when a target is off screen, the camera follows this probe from the
// avatar to the target and back while the joystick is locked; a target already on screen moves
// nothing. `hasGuided` tells the guide the target has been shown.
#include "platform/anim/Ease.h"
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class GuideCamProbe : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_speed", &GuideCamProbe::_speed)
        .Add("_maxDur", &GuideCamProbe::_maxDur)
        .Add("_easeMover", &GuideCamProbe::_easeMover)
        .Add("_delay", &GuideCamProbe::_delay);
  }

  // A rectangle in screen fractions: x to the right, y downwards from the top edge. Doubles keep
  // 0.1 + 0.8 equal to 0.9, so the edges fall where they are written.
  struct Rect {
    double x, y, width, height;
    // Lower edges inside, upper edges outside.
    bool Contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  };
  // The part of the screen that counts as visible.
  static constexpr Rect RATIO_4_SCREEN_LIMIT{0.1, 0.1, 0.8, 0.8};

  // Whether `position` shows inside RATIO_4_SCREEN_LIMIT of the main camera; false without one
  // and for points behind it.
  static bool IsTargetInScreen(const eng::Vec3& position);
  // The same for a point of the screen in pixels from the bottom-left corner (z: its distance in
  // front of the camera).
  static bool IsScreenPointInLimit(const eng::Vec3& screen);

  // Starts showing `position` after `_delay` seconds; a trip or a start still pending is dropped.
  void DoGuide(const eng::Vec3& position);

  void OnDestroy() override;

  // The target has been shown (or was on screen already). Read by all, set only here.
  bool hasGuided = false;

  float _speed = 10;  // units per second
  float _maxDur = 2;  // longest one-way trip, seconds
  eng::Ease _easeMover = eng::Ease::InOutQuad;
  float _delay = 0.5f;  // seconds before the trip starts

 private:
  void StartTrip();
  void EndTrip();
  void GiveBack();
  void CancelDelay();
  void UnlockJoystick();

  eng::Vec3 _posTarget{0};
  eng::Tween _tlMover;
  eng::Ref<eng::GameObject> _tfLastPlayerInCam;
  int _delayTimer = 0;
  bool _lockingJoystick = false;
};
