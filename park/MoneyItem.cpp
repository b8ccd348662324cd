#include "park/MoneyItem.h"

#include "core/ObjectPooler.h"
#include "core/ObjectTag.h"
#include "core/SoundCache.h"
#include "core/VibrateUtil.h"
#include "park/BusParkModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace {

// A stream of landing notes: the four swooshes in turn, a few a second at most.
void PlayLanding() {
  static int next = 0;
  static double last = -1;
  const double now = eng::Time::RealtimeNow();
  if (last >= 0 && now >= last && now - last < 0.1) return;
  last = now;
  const SoundCache::Clip* clips[] = {&SoundCache::fly0, &SoundCache::fly1, &SoundCache::fly2, &SoundCache::fly3};
  SoundCache::Play(*clips[next]);
  next = (next + 1) % 4;
}

}  // namespace

namespace {
constexpr float JUMP_POWER = 4;
constexpr float PAY_JUMP_TIME = 0.33f;
constexpr float LOCAL_JUMP_TIME = 0.5f;
constexpr float SUCKED_SCALE = 0.4f;
}  // namespace

void MoneyItem::SyncPos(const eng::Vec3& position, const eng::Quat& rotation) {
  transform()->SetPositionAndRotation(position, rotation);
}

// The handles are dropped too: a finished tween's pooled block goes back only once no handle
// points at it, and a note may lie in a hub for a long time.
void MoneyItem::KillTweens() {
  for (eng::Tween* t : {&_tlMove, &_tlRot, &_sqJump}) {
    t->Kill();
    *t = eng::Tween();
  }
}

void MoneyItem::BeSucked(eng::Transform* tfSucker, int value) {
  BookInFlight(true);  // a note sent again books what it still carried
  _timePassed = -1;
  _tfSucker = tfSucker;
  _moneyValue = value;
  _sucking = true;
  eng::Transform* t = transform();
  // The flight is in world space: a note leaving a hub no longer follows it.
  t->SetParent(nullptr);

  eng::Vec3 away(0);
  if (tfSucker) {
    eng::Vec3 d = t->position() - tfSucker->position();
    d.y = 0;
    if (glm::length(d) > 1e-5f) away = glm::normalize(d);
  }
  // One draw a statement (or in braces): the order of operands and arguments is the compiler's.
  const float out = eng::Random::Range(1.0f, 3.0f);
  const float up = eng::Random::Range(1.0f, 3.0f);
  const eng::Vec3 target = t->position() + away * out + eng::kUp * up;
  const eng::Vec3 spin{eng::Random::Range(0.0f, 360.0f), eng::Random::Range(0.0f, 360.0f),
                       eng::Random::Range(0.0f, 360.0f)};
  const float dur = eng::Random::Range(0.33f, 1.0f);
  KillTweens();
  _tlMove = eng::Tween::Move(t, target, dur)->SetEase(eng::Ease::OutQuad)->OnComplete([this] { OnBurstEnd(); });
  _tlRot = eng::Tween::Rotate(t, spin, dur);
}

void MoneyItem::OnBurstEnd() {
  KillTweens();
  _timePassed = 0;
}

void MoneyItem::BatchBeSucked(std::span<MoneyItem* const> lstItems, int totalValue, eng::Transform* tfFly2) {
  const int n = static_cast<int>(lstItems.size());
  if (n == 0) return;
  const int share = totalValue / n;
  for (int i = 0; i < n; ++i)
    if (MoneyItem* item = lstItems[static_cast<size_t>(i)])
      item->BeSucked(tfFly2, i == 0 ? totalValue - (n - 1) * share : share);
}

void MoneyItem::Update() {
  if (!_sucking || _timePassed < 0) return;
  eng::Transform* sucker = _tfSucker.get();
  if (!sucker) {  // the collector is gone: the money still arrives
    OnReachSucker();
    return;
  }
  _timePassed += eng::Time::deltaTime;
  const float k = std::clamp(_timePassed / std::max(_time2Sucker, 1e-4f), 0.0f, 1.0f);
  eng::Transform* t = transform();
  t->SetPosition(glm::mix(t->position(), sucker->position(), k));
  t->SetLocalScale(glm::mix(t->localScale(), eng::Vec3(SUCKED_SCALE), k));
  if (_timePassed >= _time2Sucker) OnReachSucker();
}

void MoneyItem::OnReachSucker() {
  const int value = _moneyValue;
  _tfSucker.Reset();
  _sucking = false;
  _moneyValue = 0;
  OnCycleSelf();
  BusParkModel::inst()->LandFlyingMoney(value);
  VibrateUtil::Play();
  PlayLanding();
}

// A note that stops flying before it arrives books its money at once; quietly when it is being
// destroyed, since then the scene is torn down and nobody should react to the balance.
void MoneyItem::BookInFlight(bool announce) {
  if (!_sucking) return;
  const int value = _moneyValue;
  _sucking = false;
  _moneyValue = 0;
  _tfSucker.Reset();
  _timePassed = -1;
  BusParkModel::inst()->LandFlyingMoney(value, announce);
}

void MoneyItem::Paying(eng::Transform* tfTo) {
  if (!tfTo) {
    OnCycleSelf();
    return;
  }
  KillTweens();
  _sqJump = eng::Tween::Jump(transform(), tfTo->position(), JUMP_POWER, 1, PAY_JUMP_TIME)
                ->SetEase(eng::Ease::InQuad)
                ->OnComplete([this] { OnCycleSelf(); });
}

void MoneyItem::Paying(eng::Transform* tlFrom, eng::Transform* tlTo) {
  if (tlFrom) transform()->SetPositionAndRotation(tlFrom->position(), tlFrom->rotation());
  Paying(tlTo);
}

void MoneyItem::DoLocalJump2(const eng::Vec3& to, bool recycleOnEnd) {
  KillTweens();
  _sqJump = eng::Tween::LocalJump(transform(), to, JUMP_POWER, 1, LOCAL_JUMP_TIME);
  if (recycleOnEnd)
    _sqJump.OnComplete([this] { OnCycleSelf(); });
  else
    _sqJump.OnComplete([this] { _sqJump = eng::Tween(); });  // landed in the grid: let the tween go
}

void MoneyItem::OnCycleSelf() {
  BookInFlight(true);
  KillTweens();
  if (ObjectPooler* pooler = ObjectPooler::inst.get())
    pooler->PutBack2Pool(ObjectTag::MONEY, gameObject());
  else
    gameObject()->SetActive(false);
}

void MoneyItem::OnDestroy() { BookInFlight(false); }

ENG_REGISTER_COMPONENT(MoneyItem);
