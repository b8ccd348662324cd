#pragma once
// Sends a few fake visitors from its own place towards the entrance every so often while the
// park is shown. It lives inside the park's live-objects root, so it rests in bus mode, and its
// fake visitors are its children, hidden with the park. They are made once, `_maxAlive` of them,
// and sent again after they walk out, so the park's frames make and destroy none.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

class FakeTourist;

class FakeTouristSpawner : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_itvWave", &FakeTouristSpawner::_itvWave)
        .Add("_rangeCntPerWave", &FakeTouristSpawner::_rangeCntPerWave)
        .Add("_maxAlive", &FakeTouristSpawner::_maxAlive)
        .Add("_spread", &FakeTouristSpawner::_spread);
  }

  void OnEnable() override;
  void Update() override;

  // Sends `cnt` fake visitors now (fewer when `_maxAlive` would be passed); returns how many.
  int SpawnWave(int cnt);
  int cntAlive() const;
  // Hides a fake visitor back from its walk for its spawner to send again; false when it has
  // no spawner (made on its own), for the caller to destroy it.
  static bool TakeBack(eng::GameObject* fake);

  float _itvWave = 25;               // seconds between waves
  eng::Vec2 _rangeCntPerWave{2, 4};  // visitors per wave, both ends included
  int _maxAlive = 6;
  float _spread = 1.5f;  // how far apart they start

 private:
  void MakeSpares();
  FakeTourist* Spare() const;

  float _time2NextWave = 0;
};
