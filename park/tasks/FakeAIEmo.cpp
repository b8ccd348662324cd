/*
 * Plays the configured typeEmo and succeeds within one update, with or without a FakeTourist.
 */
#include "park/tasks/FakeAIEmo.h"

#include "park/FakeTourist.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status FakeAIEmo::OnUpdate() {
  if (FakeTourist* fake = GetComponent<FakeTourist>()) fake->PlayEmo(typeEmo);
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(FakeAIEmo);
