#pragma once
#include <cstdint>

#include "core/DelegateDef.h"

// One scheduled callback of the timer service.
struct TimerStruct {
  uint32_t timerId = 0;
  float timerDelay = 0;  // the interval, seconds of game time
  calleeVoid callBack;
  int32_t repeatCount = 1;       // firings left; 0 or below: every interval until removed
  const void* target = nullptr;  // owner, only for removal by owner; may be empty
  float curTime = 0;             // time left until the next firing
};
