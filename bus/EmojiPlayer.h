#pragma once
// Pop-up emoji and icons in both modes: every effect comes from its own pool by tag, is placed
// and animated with short tweens. Effects attached to the bus are detached before the bus goes.
#include <string>
#include <vector>

#include "core/ObjectPooler.h"
#include "core/SingletonMonoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class EmojiPlayer : public SingletonMonoBase<EmojiPlayer> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_poolEmoji", &EmojiPlayer::_poolEmoji);
  }

  void PlaySad(eng::Transform* tlHolder, const eng::Vec3& pos);
  void PlayGood(eng::Transform* tlHolder, const eng::Vec3& pos);
  void PlayEmojiInBus(const eng::Vec3& pos, eng::Transform* holder);
  void PlayMoney(const eng::Vec3& pos);
  void PlayHeal(const eng::Vec3& pos);
  void PlayUnlock(const eng::Vec3& pos);
  void PlayStaffUnlock(const eng::Vec3& pos);
  void PlayFood(const eng::Vec3& pos);
  void PlayJoyRdmInScreen(const eng::Vec3& pos);
  void OnBusDestory();
  void Reset();

  // Whether `pos` shows inside the visible part of the main camera's screen: the guide's test.
  static bool IsInScreen(const eng::Vec3& pos);
  // The park's guide camera above judges what is on screen; it sets this when its library loads.
  static inline bool (*isTargetInScreen)(const eng::Vec3& pos) = nullptr;

  int idxUnlikeLoop() const { return _idxUnlikeLoop; }
  size_t inBusCount() const { return _lstEmojiInBus.size(); }

 private:
  // The next effect of that tag from the pool, active; null when the pool has none.
  eng::GameObject* Take(const std::string& tag);
  eng::GameObject* PlayAt(const std::string& tag, const eng::Vec3& pos, float scale);
  void PopUp(const std::string& tag, eng::Transform* tlHolder, const eng::Vec3& pos, float scaleTo);

  eng::Ref<ObjectPooler> _poolEmoji;  // a pooler of its own, with every effect's ring
  std::vector<eng::Ref<eng::GameObject>> _lstEmojiInBus;
  int _idxUnlikeLoop = 0;
};
