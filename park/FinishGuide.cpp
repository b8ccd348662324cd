/*
 * Finishes step `guideId` without force, so one already marked stays untouched; Success comes back
 * even without a manager.
 */
#include "park/FinishGuide.h"

#include "park/GuideManager.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status FinishGuide::OnUpdate() {
  if (GuideManager* guide = GuideManager::inst.get()) guide->FinishGuide(guideId.Get(), false, false);
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(FinishGuide);
