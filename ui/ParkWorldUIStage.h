#pragma once
// The park's world UI stage: binds "ParkScene", then makes every slot gauge the generic unlock
// gauge.
#include "park/ZellWorldUIStageBase.h"

class ParkWorldUIStage : public ZellWorldUIStageBase {
 protected:
  void ValidateBinder() override;
};
