/*
 * Compares the step's finished mark with _reverse, so one task answers both questions; without a
 * manager it fails either way.
 */
#include "park/HasGuided.h"

#include "park/GuideManager.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status HasGuided::OnUpdate() {
  GuideManager* guide = GuideManager::inst.get();
  if (!guide) return eng::bt::Status::Failure;
  return guide->HasFinished(guideId.Get()) != _reverse ? eng::bt::Status::Success : eng::bt::Status::Failure;
}

ENG_REGISTER_TASK(HasGuided);
