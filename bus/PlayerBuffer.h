#pragma once
// The buff a revive grants the player's vehicle: a shield, or an auto-pilot that also shields.
// At most one at a time.
#include <vector>

#include "bus/BuffBaseData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class ExpressCar;

class PlayerBuffer : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_reviveBuff", &PlayerBuffer::_reviveBuff).Add("_tfBuffHolder", &PlayerBuffer::_tfBuffHolder);
  }
  void Awake() override { inst = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void AddBuff(const BuffBaseData& buff);
  void Clear();
  void Revive() { AddBuff(_reviveBuff); }
  bool hasBuff() const { return _hasBuff; }
  const BuffBaseData& curBuff() const { return _curBuff; }
  // Seconds until the buff ends by itself; negative when it does not (or none is on).
  float timeLeft() const { return _endLeft; }
  size_t effectCount() const { return _lstEffects.size(); }

  static inline eng::Ref<PlayerBuffer> inst;

  BuffBaseData _reviveBuff;
  eng::Ref<eng::GameObject> _tfBuffHolder;

 private:
  ExpressCar* car();

  eng::Ref<ExpressCar> _car;
  BuffBaseData _curBuff;
  bool _hasBuff = false;
  float _endLeft = -1;  // seconds until the buff ends by itself; negative when it does not
  std::vector<eng::Ref<eng::GameObject>> _lstEffects;
};
