/*
 * Turns the idle play mode straight into Success or Failure, keeping no state between ticks.
 */
#include "park/InGuideEnvironment.h"

#include "park/GuideManager.h"
#include "platform/bt/TaskRegistry.h"
#include "shell/GamingCenter.h"

eng::bt::Status InGuideEnvironment::OnUpdate() {
  return GamingCenter::isIdleMode() ? eng::bt::Status::Success : eng::bt::Status::Failure;
}

ENG_REGISTER_TASK(InGuideEnvironment);
