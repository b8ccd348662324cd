/*
 * Shows pooled effects: the public methods choose a tag, Take fetches an effect and stops its old
 * tweens, and PlayAt or PopUp places it. When Take gets nothing, the call shows nothing. Effects
 * parented inside the bus are also kept in a list, which OnBusDestory walks to unparent them;
 * Reset forgets the list and restarts the pool.
 */
#include "bus/EmojiPlayer.h"

#include "platform/anim/Tween.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"

eng::GameObject* EmojiPlayer::Take(const std::string& tag) {
  ObjectPooler* pool = _poolEmoji.get();
  if (!pool) return nullptr;
  eng::GameObject* fx = pool->SpawnFromPool(tag);
  // An effect still playing is taken over: its old moves stop where they are.
  if (fx) eng::Tween::Kill(fx->transform());
  return fx;
}

// Until a test is installed, every position counts as off screen, so PlayJoyRdmInScreen shows
// nothing.
bool EmojiPlayer::IsInScreen(const eng::Vec3& pos) { return isTargetInScreen && isTargetInScreen(pos); }

eng::GameObject* EmojiPlayer::PlayAt(const std::string& tag, const eng::Vec3& pos, float scale) {
  eng::GameObject* fx = Take(tag);
  if (!fx) return nullptr;
  fx->transform()->SetPosition(pos);
  fx->transform()->SetLocalScale(eng::Vec3(scale));
  return fx;
}

void EmojiPlayer::PopUp(const std::string& tag, eng::Transform* tlHolder, const eng::Vec3& pos, float scaleTo) {
  eng::GameObject* fx = Take(tag);
  if (!fx) return;
  eng::Transform* t = fx->transform();
  // The parent is set before the position, so the local position read for the move below is
  // already in the holder's space and the effect rises one unit along the holder's own up axis.
  t->SetParent(tlHolder);
  t->SetPosition(pos);
  t->SetLocalScale(eng::Vec3(0));
  eng::Tween::LocalMove(t, t->localPosition() + eng::Vec3(0, 1, 0), 0.5f);
  eng::Tween::Scale(t, scaleTo, 1.0f);
}

void EmojiPlayer::PlaySad(eng::Transform* tlHolder, const eng::Vec3& pos) { PopUp("sad1", tlHolder, pos, 4); }

void EmojiPlayer::PlayGood(eng::Transform* tlHolder, const eng::Vec3& pos) {
  // For whole numbers Range leaves out its upper bound, so this picks good1 to good5.
  PopUp("good" + std::to_string(eng::Random::Range(1, 6)), tlHolder, pos, 0.8f);
}

void EmojiPlayer::PlayEmojiInBus(const eng::Vec3& pos, eng::Transform* holder) {
  const std::string tag = "unlike" + std::to_string(_idxUnlikeLoop);
  // Alternates between unlike0 and unlike1; the index moves on even when the pool then gives
  // nothing.
  _idxUnlikeLoop = (_idxUnlikeLoop + 1) % 2;
  eng::GameObject* fx = Take(tag);
  if (!fx) return;
  eng::Transform* t = fx->transform();
  t->SetPosition(pos + eng::Vec3(0, 2, 0));
  t->SetParent(holder);
  // The pool can hand back an effect that is already listed; adding it only once keeps the list
  // from growing with each replay.
  bool known = false;
  for (auto& r : _lstEmojiInBus) known = known || r.get() == fx;
  if (!known) _lstEmojiInBus.push_back(fx);
  eng::Vec3 to = t->position();
  // A world height: with pos.y at 1 and a draw of 2.5, the effect climbs from 3 to 5.5.
  to.y = pos.y + 2 + eng::Random::Range(1.f, 4.f);
  eng::Tween::Move(t, to, 0.5f);
  eng::Tween::Scale(t, 1.5f, 0.33f);
}

void EmojiPlayer::PlayMoney(const eng::Vec3& pos) { PlayAt("money", pos, 1); }

void EmojiPlayer::PlayHeal(const eng::Vec3& pos) { PlayAt("heal", pos + eng::Vec3(0, eng::Random::value() * 3, 0), 1); }

void EmojiPlayer::PlayUnlock(const eng::Vec3& pos) { PlayAt("unlock", pos + eng::Vec3(0, 3, 0), 7.5f); }

void EmojiPlayer::PlayStaffUnlock(const eng::Vec3& pos) { PlayAt("staff", pos + eng::Vec3(0, 1, 0), 2); }

void EmojiPlayer::PlayFood(const eng::Vec3& pos) { PlayAt("food" + std::to_string(eng::Random::Range(1, 4)), pos, 1); }

void EmojiPlayer::PlayJoyRdmInScreen(const eng::Vec3& pos) {
  if (!IsInScreen(pos)) return;
  const int which = eng::Random::Range(1, 10);  // before the scale: arguments come in no fixed order
  eng::GameObject* fx = PlayAt("Joy_" + std::to_string(which), pos, 1 + eng::Random::value());
  if (!fx) return;
  eng::Transform* t = fx->transform();
  eng::Vec3 to = t->localPosition();
  to.y = t->position().y + eng::Random::Range(3.f, 6.f);
  eng::Tween::LocalMove(t, to, 0.33f);
}

void EmojiPlayer::OnBusDestory() {
  for (auto& r : _lstEmojiInBus)
    if (r) r->transform()->SetParent(nullptr);
}

void EmojiPlayer::Reset() {
  _lstEmojiInBus.clear();
  if (ObjectPooler* pool = _poolEmoji.get()) pool->Rebirth();
}

ENG_REGISTER_COMPONENT(EmojiPlayer);
