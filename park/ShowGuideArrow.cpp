/*
 * Shows the guide arrow at the position the target has when the task runs; without a guide manager
 * or a target the task fails.
 */
#include "park/ShowGuideArrow.h"

#include "park/GuideManager.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/core/Transform.h"

eng::bt::Status ShowGuideArrow::OnUpdate() {
  GuideManager* guide = GuideManager::inst.get();
  eng::GameObject* target = tlTarget.Get();
  if (!guide || !target) return eng::bt::Status::Failure;
  guide->ShowGuideArrowAt(target->transform()->position());
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(ShowGuideArrow);
