/*
 * Runs in a single tick; a missing manager still counts as Success, so it cannot fail.
 */
#include "park/InitGuide.h"

#include "park/GuideManager.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status InitGuide::OnUpdate() {
  if (GuideManager* guide = GuideManager::inst.get()) guide->Prepare4NewGuide();
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(InitGuide);
