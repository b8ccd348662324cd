/*
 * Gives a decorative visitor its turn to leave and writes its walk into the behavior tree's
 * variables. Awake takes the turn and Start sets the route; Resend repeats both for a pooled
 * visitor, and Retire stops and hides it. The turns come from the shared sum `delay2Leave`, so the
 * order of the calls decides who leaves first.
 */
#include "park/FakeTourist.h"

#include "park/RidesManager.h"
#include "park/TouristActor.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&FakeTourist::ResetStatics);
}  // namespace

void FakeTourist::ResetStatics() { delay2Leave = 0; }

void FakeTourist::Awake() {
  TouristBase::Awake();
  TakeTurn2Leave();
}

void FakeTourist::Start() {
  TouristBase::Start();
  SetRoute();
}

// Not started yet, the walk is set when it starts.
void FakeTourist::Resend() {
  TakeTurn2Leave();
  if (TouristActor* look = outlook()) {  // it comes back in its ordinary mood
    look->isSad(false);
    look->isPeep(false);
  }
  if (!_routed) return;
  TouristBase::Start();
  SetRoute();
}

void FakeTourist::Retire() {
  if (eng::BehaviorTree* tree = btAI()) tree->DisableBehavior();
  if (eng::NavAgent* agent = moverAI()) agent->ResetPath();
  gameObject()->SetActive(false);
}

void FakeTourist::TakeTurn2Leave() {
  // With draws of 4, 3 and 5 s at the same moment and a sum of 0, three visitors leave after 4, 7
  // and 12 s.
  delay2Leave += eng::Random::Range(3.0f, 5.0f);
  _time2Leave = eng::Time::time + delay2Leave;
}

void FakeTourist::SetRoute() {
  // Set before the early return, so a later Resend tries the route again even if the tree or the
  // manager was absent this time.
  _routed = true;
  eng::BehaviorTree* tree = btAI();
  const RidesManager* mgr = RidesManager::inst.get();
  if (!tree || !mgr) return;
  const eng::Transform* peep = mgr->tfPeepInGate();
  const eng::Vec3 peepPos = peep ? peep->position() : eng::Vec3(0);
  // The offset is a random share of PEEP_SPREAD along the world's x axis, whichever way the gate
  // faces.
  tree->SetVariable(NAME_PEEP, peepPos + eng::Vec3(1, 0, 0) * eng::Random::value() * PEEP_SPREAD);
  tree->SetVariable(NAME_WAITTING, mgr->RdmPosInGateWaitingArea());
  tree->SetVariable(NAME_LEAVE, mgr->posExitInGate());
  tree->SetVariable(NAME_OBJ_ANM, outlook() ? outlook()->objAnm() : nullptr);
  tree->SetVariable(NAME_FACING, peep ? peep->forward() : eng::Vec3(0, 0, 1));
}

bool FakeTourist::ShouldLeave() const { return eng::Time::time > _time2Leave; }

void FakeTourist::PlayEmo(FakeAIEmoType type) {
  TouristActor* look = outlook();
  if (!look) return;
  const bool peep = type == FakeAIEmoType::PEEP;
  // The two moods exclude each other: showing one clears the other.
  look->isSad(!peep);
  look->isPeep(peep);
}

ENG_REGISTER_COMPONENT(FakeTourist);
