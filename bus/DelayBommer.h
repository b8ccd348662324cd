#pragma once
// Makes every one-way traffic vehicle below it start together, when the bus reaches one road
// distance.
#include "platform/core/Component.h"

class DelayBommer : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("distance2Crash", &DelayBommer::distance2Crash).Add("delay2Crash", &DelayBommer::delay2Crash);
  }

  void Awake() override;

  float distance2Crash = 0;
  float delay2Crash = 0;  // authored, not read
};
