#pragma once
#include "platform/core/Transform.h"

struct RoadUtils {
  // Moves and turns `tlRoot` so that its descendant `tlChild` comes to lie on `tlTgt`.
  static void AlignChild2(eng::Transform* tlRoot, eng::Transform* tlChild, eng::Transform* tlTgt);
};
