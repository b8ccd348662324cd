/*
 * Asks the object's FakeTourist for the PEEP pose and succeeds within one update, even without
 * that component.
 */
#include "park/tasks/FakeAIDisappointed.h"

#include "park/FakeTourist.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status FakeAIDisappointed::OnUpdate() {
  if (FakeTourist* fake = GetComponent<FakeTourist>()) fake->PlayEmo(FakeAIEmoType::PEEP);
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(FakeAIDisappointed);
