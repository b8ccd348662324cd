#pragma once
// Leads the player through the first steps in the park.
#include "core/SingletonMonoBase.h"

class GuideManager : public SingletonMonoBase<GuideManager> {
 public:
  // Once, when the game is entered, after the play mode is chosen.
  void Init();
};
