#include "park/FakeTouristSpawner.h"

#include "core/EmbeddedAssetHub.h"
#include "park/FakeTourist.h"
#include "park/TouristActor.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

// The first wave comes a moment after the park is shown.
void FakeTouristSpawner::OnEnable() {
  MakeSpares();
  _time2NextWave = eng::Time::time + eng::Random::Range(1.0f, 3.0f);
}

void FakeTouristSpawner::Update() {
  if (_time2NextWave > eng::Time::time) return;
  _time2NextWave = eng::Time::time + _itvWave;
  SpawnWave(eng::Random::Range(static_cast<int>(_rangeCntPerWave.x), static_cast<int>(_rangeCntPerWave.y) + 1));
}

// Hidden copies up to `_maxAlive`, each in its look. Making them takes no turns to leave: those
// are taken when a copy is sent.
void FakeTouristSpawner::MakeSpares() {
  const EmbeddedAssetHub* hub = EmbeddedAssetHub::inst.get();
  const eng::GameObject* tpl = hub ? hub->objFakeTourist.Get() : nullptr;
  if (!tpl) return;
  const float delay = FakeTourist::delay2Leave;
  for (int n = transform()->childCount(); n < _maxAlive; ++n) {
    eng::GameObject* fake = eng::Instantiate(tpl, transform()->position(), transform()->rotation(), transform());
    if (TouristActor* look = fake->GetComponent<TouristActor>()) look->Born();
    fake->SetActive(false);
  }
  FakeTourist::delay2Leave = delay;
}

FakeTourist* FakeTouristSpawner::Spare() const {
  for (eng::Transform* c : transform()->children())
    if (!c->gameObject()->activeSelf()) return c->gameObject()->GetComponent<FakeTourist>();
  return nullptr;
}

int FakeTouristSpawner::cntAlive() const {
  int n = 0;
  for (const eng::Transform* c : transform()->children()) n += c->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

int FakeTouristSpawner::SpawnWave(int cnt) {
  MakeSpares();  // `_maxAlive` may have grown
  // The leave delays add up over the fake visitors sent; a wave into an empty entrance starts the
  // count afresh, so those of one wave leave 3–5 s apart and no wave waits for long-gone ones.
  if (cntAlive() == 0) FakeTourist::delay2Leave = 0;
  int made = 0;
  for (; made < cnt && cntAlive() < _maxAlive; ++made) {
    FakeTourist* fake = Spare();
    if (!fake) break;
    const eng::Vec2 off = eng::Random::insideUnitCircle() * _spread;
    fake->transform()->SetPosition(transform()->position() + eng::Vec3(off.x, 0, off.y));
    fake->transform()->SetRotation(transform()->rotation());
    fake->gameObject()->SetActive(true);
    fake->Resend();
  }
  return made;
}

bool FakeTouristSpawner::TakeBack(eng::GameObject* obj) {
  const eng::Transform* home = obj->transform()->parent();
  FakeTourist* fake = obj->GetComponent<FakeTourist>();
  if (!fake || !home || !home->gameObject()->GetComponent<FakeTouristSpawner>()) return false;
  fake->Retire();
  return true;
}

ENG_REGISTER_COMPONENT(FakeTouristSpawner);
