/*
 * Polls the guide manager on each tick and keeps the tree waiting while there is no manager yet.
 */
#include "park/Wait4Guide.h"

#include "park/GuideManager.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status Wait4Guide::OnUpdate() {
  GuideManager* guide = GuideManager::inst.get();
  if (!guide) return eng::bt::Status::Running;
  guide->Prepare4NewGuide();
  return guide->HasAllGuideFinished() ? eng::bt::Status::Success : eng::bt::Status::Running;
}

ENG_REGISTER_TASK(Wait4Guide);
