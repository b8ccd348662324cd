#include "park/FakeTourist.h"

#include "park/RidesManager.h"
#include "park/TouristActor.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void FakeTourist::Awake() {
  TouristBase::Awake();
  delay2Leave += eng::Random::Range(3.0f, 5.0f);
  _time2Leave = eng::Time::time + delay2Leave;
}

void FakeTourist::Start() {
  TouristBase::Start();
  eng::BehaviorTree* tree = btAI();
  const RidesManager* mgr = RidesManager::inst.get();
  if (!tree || !mgr) return;
  const eng::Transform* peep = mgr->tfPeepInGate();
  const eng::Vec3 peepPos = peep ? peep->position() : eng::Vec3(0);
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
  look->isSad(!peep);
  look->isPeep(peep);
}

ENG_REGISTER_COMPONENT(FakeTourist);
