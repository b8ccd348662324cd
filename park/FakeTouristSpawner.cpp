#include "park/FakeTouristSpawner.h"

#include "core/EmbeddedAssetHub.h"
#include "park/FakeTourist.h"
#include "park/TouristActor.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

// The first wave comes a moment after the park is shown.
void FakeTouristSpawner::OnEnable() { _time2NextWave = eng::Time::time + eng::Random::Range(1.0f, 3.0f); }

void FakeTouristSpawner::Update() {
  if (_time2NextWave > eng::Time::time) return;
  _time2NextWave = eng::Time::time + _itvWave;
  SpawnWave(eng::Random::Range(static_cast<int>(_rangeCntPerWave.x), static_cast<int>(_rangeCntPerWave.y) + 1));
}

int FakeTouristSpawner::SpawnWave(int cnt) {
  const EmbeddedAssetHub* hub = EmbeddedAssetHub::inst.get();
  const eng::GameObject* tpl = hub ? hub->objFakeTourist.Get() : nullptr;
  if (!tpl) return 0;
  // The leave delays add up over the fake visitors made; a wave into an empty entrance starts the
  // count afresh, so those of one wave leave 3–5 s apart and no wave waits for long-gone ones.
  if (cntAlive() == 0) FakeTourist::delay2Leave = 0;
  int made = 0;
  for (; made < cnt && cntAlive() < _maxAlive; ++made) {
    const eng::Vec2 off = eng::Random::insideUnitCircle() * _spread;
    const eng::Vec3 pos = transform()->position() + eng::Vec3(off.x, 0, off.y);
    eng::GameObject* fake = eng::Instantiate(tpl, pos, transform()->rotation(), transform());
    if (TouristActor* look = fake->GetComponent<TouristActor>()) look->Born();
  }
  return made;
}

ENG_REGISTER_COMPONENT(FakeTouristSpawner);
