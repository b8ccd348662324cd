#pragma once
// The park's bus stop: standing in it for one second takes the player back to bus mode. The bar
// of its world UI fills over that second and empties when the avatar steps out.
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class ZellWorldUIProbe;

class BusSchedule : public eng::Component {
 public:
  static constexpr float TIME_DELAY = 1.0f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  // Stops the countdown and forgets the avatar.
  void ClearDelay();
  // 1 = not started, 0 = done.
  float delay2Setoff() const { return _delay2Setoff; }

 private:
  void OnSetoff();
  void UpdateUI();

  eng::Ref<ZellWorldUIProbe> _uiProbe;
  eng::Tween _tlCountDown;
  float _delay2Setoff = 1;
  eng::Ref<eng::GameObject> _objPlayer;
};
