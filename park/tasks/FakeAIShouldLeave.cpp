/*
 * Turns ShouldLeave into a status for the tree; an object without a FakeTourist fails, as if
 * staying.
 */
#include "park/tasks/FakeAIShouldLeave.h"

#include "park/FakeTourist.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status FakeAIShouldLeave::OnUpdate() {
  const FakeTourist* fake = GetComponent<FakeTourist>();
  return fake && fake->ShouldLeave() ? eng::bt::Status::Success : eng::bt::Status::Failure;
}

ENG_REGISTER_TASK(FakeAIShouldLeave);
