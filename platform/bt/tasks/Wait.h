#pragma once
#include "platform/bt/Action.h"
#include "platform/bt/Shared.h"

namespace eng::bt {

// Running for `seconds` of game time from its start, then Success (0: at its first tick).
class Wait : public Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("seconds", &Wait::seconds);
  }
  SharedFloat seconds{1.0f};

  void OnStart() override;
  Status OnUpdate() override;

 private:
  float _time2End = 0;
};

}  // namespace eng::bt
