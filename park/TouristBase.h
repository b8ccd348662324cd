#pragma once
// What every walking park agent shares: its tag from data, a path-finding agent, a behaviour
// tree and a character look on the same object, and a walking speed drawn at start.
#include "core/ZellTagger.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class BehaviorTree;
class NavAgent;
}  // namespace eng
class TouristActor;

class TouristBase : public ZellTagger {
 public:
  static inline const std::string VAR_DESIRE_SPEED = "DesireSpeed";

  template <class F>
  static void Reflect(F& f) {
    ZellTagger::Reflect(f);
    f.Add("_rangeSpeed", &TouristBase::_rangeSpeed);
  }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  eng::NavAgent* moverAI() const;
  eng::BehaviorTree* btAI() const;
  TouristActor* outlook() const;

 protected:
  eng::Ref<eng::NavAgent> _moverAI;
  eng::Ref<eng::BehaviorTree> _btAI;
  eng::Ref<TouristActor> _outlook;
  eng::Vec2 _rangeSpeed{2.5f, 3.5f};
};
