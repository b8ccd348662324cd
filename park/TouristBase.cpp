/*
 * Gathers the agent's movement, decision and look components in Awake, starts the tree in Start
 * and passes the walking speed to the look each frame. A subclass that overrides Awake must call
 * this one, or the three references stay null.
 */
#include "park/TouristBase.h"

#include "park/TouristActor.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/nav/NavAgent.h"

void TouristBase::Awake() {
  ZellTagger::Awake();
  _moverAI = gameObject()->GetComponent<eng::NavAgent>();
  _btAI = gameObject()->GetComponent<eng::BehaviorTree>();
  _outlook = gameObject()->GetComponent<TouristActor>();
}

void TouristBase::Start() {
  eng::BehaviorTree* tree = _btAI.get();
  if (!tree) return;
  // Set before the tree is enabled, so its first tasks already find a speed, by default between
  // 2.5 and 3.5.
  tree->SetVariable(VAR_DESIRE_SPEED, eng::Random::Range(_rangeSpeed.x, _rangeSpeed.y));
  tree->EnableBehavior();
}

void TouristBase::LateUpdate() {
  TouristActor* look = _outlook.get();
  if (!look) return;
  const eng::NavAgent* agent = _moverAI.get();
  // An agent that may not move is shown standing, whatever velocity it still reports.
  look->UpdateSpeed(agent && agent->canMove() ? glm::length(agent->velocity()) : 0.0f);
}

void TouristBase::OnDestroy() {
  if (eng::BehaviorTree* tree = _btAI.get()) tree->DisableBehavior();
}

eng::NavAgent* TouristBase::moverAI() const { return _moverAI.get(); }
eng::BehaviorTree* TouristBase::btAI() const { return _btAI.get(); }
TouristActor* TouristBase::outlook() const { return _outlook.get(); }

ENG_REGISTER_COMPONENT(TouristBase);
