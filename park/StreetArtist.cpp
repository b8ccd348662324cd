/*
 * Feeds the robot's behaviour tree with the player, the robot's money and whether it may come to
 * pay, and handles the hand-over when a Sucker collider touches it. Money is copied on each change
 * message, the pay flag every frame. The walking speed goes to the animator in LateUpdate.
 */
#include "park/StreetArtist.h"

#include "core/MsgType.h"
#include "core/ZellTags.h"
#include "park/BusParkModel.h"
#include "park/RobotMoneyStacker.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"

void StreetArtist::Awake() {
  _agent = gameObject()->GetComponent<eng::NavAgent>();
  _btAI = gameObject()->GetComponent<eng::BehaviorTree>();
  const auto handler = calleeInt2Void::Of(this, &StreetArtist::OnRobotMoneyChange);
  MsgType::ROBOT_MONEY_CHANGE -= handler;
  MsgType::ROBOT_MONEY_CHANGE += handler;
}

void StreetArtist::OnDestroy() {
  MsgType::ROBOT_MONEY_CHANGE -= calleeInt2Void::Of(this, &StreetArtist::OnRobotMoneyChange);
}

// Money and player are set before the tree is enabled, so that its tasks find them from their
// first run.
void StreetArtist::Start() {
  CopyMoney2Tree();
  eng::BehaviorTree* tree = _btAI.get();
  if (!tree) return;
  eng::Transform* player = PlayerTransform();
  tree->SetVariable(VAR_OBJ_PLAYER, player ? player->gameObject() : nullptr);
  tree->EnableBehavior();
}

// The player set in the scene comes first; the search by tag is repeated on each call, as its
// result is not kept.
eng::Transform* StreetArtist::PlayerTransform() const {
  if (eng::Transform* t = _tlPlayer.get()) return t;
  eng::GameObject* player = eng::FindWithTag(ZellTags::Player);
  return player ? player->transform() : nullptr;
}

void StreetArtist::OnRobotMoneyChange(int) { CopyMoney2Tree(); }

void StreetArtist::CopyMoney2Tree() {
  if (eng::BehaviorTree* tree = _btAI.get()) tree->SetVariable(VAR_MONEY, BusParkModel::inst()->moneyInRobot());
}

// The start value -1 makes this true from the beginning. After a touch at time 100 it is false up
// to and including 160.
bool StreetArtist::time2Pay() const { return _time2Pay < eng::Time::time; }
RobotMoneyStacker* StreetArtist::stacker() const { return _stacker.get(); }

void StreetArtist::Update() {
  if (eng::BehaviorTree* tree = _btAI.get()) tree->SetVariable(VAR_TIME_2_PAY, time2Pay());
}

void StreetArtist::LateUpdate() {
  eng::Animator* anm = _anm.get();
  const eng::NavAgent* agent = _agent.get();
  if (anm) anm->SetFloat(PARAM_SPEED, agent ? glm::length(agent->velocity()) : 0.0f);
}

void StreetArtist::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag(ZellTags::Sucker)) return;
  // The pause starts anew with each touch, even when the stack has no notes to give.
  _time2Pay = eng::Time::time + DELAY_PAY_AGAIN;
  if (RobotMoneyStacker* stack = _stacker.get()) stack->Suck2Player(PlayerTransform());
}

ENG_REGISTER_COMPONENT(StreetArtist);
