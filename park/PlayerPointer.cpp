/*
 * Sends the guide pointer to the target's position once on entry and remembers whether that was
 * possible; updates only report the remembered result.
 */
#include "park/PlayerPointer.h"

#include "park/GuideManager.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/core/Transform.h"

void PlayerPointer::OnStart() {
  GuideManager* guide = GuideManager::inst.get();
  eng::GameObject* target = tlTarget.Get();
  _aimed = guide && target;
  if (_aimed) guide->GuidePlayer2(target->transform()->position());
}

eng::bt::Status PlayerPointer::OnUpdate() { return _aimed ? eng::bt::Status::Success : eng::bt::Status::Failure; }

ENG_REGISTER_TASK(PlayerPointer);
