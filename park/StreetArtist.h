#pragma once
// The robot collector: it roams the park carrying the money visitors left behind and, when the
// player's collecting volume touches it, hands all of it over; then it keeps away for 60 s.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace eng {
class BehaviorTree;
class NavAgent;
}  // namespace eng
class RobotMoneyStacker;

class StreetArtist : public eng::Component {
 public:
  static constexpr float DELAY_PAY_AGAIN = 60;
  static inline const std::string VAR_OBJ_PLAYER = "objPlayer";
  static inline const std::string VAR_MONEY = "money";
  static inline const std::string VAR_TIME_2_PAY = "time2Pay";
  static inline const std::string PARAM_SPEED = "speed";

  template <class F>
  static void Reflect(F& f) {
    f.Add("_rdmTime2Move", &StreetArtist::_rdmTime2Move)
        .Add("_anm", &StreetArtist::_anm)
        .Add("_stacker", &StreetArtist::_stacker)
        .Add("_tlPlayer", &StreetArtist::_tlPlayer);
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(eng::Collider& other) override;

  bool time2Pay() const;
  RobotMoneyStacker* stacker() const;

  eng::Vec2 _rdmTime2Move{3, 6};  // kept for data; the roaming task has its own
  float _time2Move = 0;           // not read by the robot itself

 private:
  void OnRobotMoneyChange(int delta);
  void CopyMoney2Tree();
  eng::Transform* PlayerTransform() const;

  eng::Ref<eng::NavAgent> _agent;
  eng::Ref<eng::Animator> _anm;
  eng::Ref<RobotMoneyStacker> _stacker;
  eng::Ref<eng::Transform> _tlPlayer;
  eng::Ref<eng::BehaviorTree> _btAI;
  float _time2Pay = -1;  // before this game time it does not come to pay again
};
