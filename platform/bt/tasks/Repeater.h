#pragma once
// Runs its child again and again, one run per tick at most (a child that answers at once runs once
// per tick), `count` times or `forever`. With `until` "success" or "failure" it stops, with
// Success, at the first run that ends so; a count used up first then answers Failure. Without
// `until`, a used-up count answers Success and a forever repeater runs until its parent leaves it.
#include "platform/bt/Decorator.h"

namespace eng {
class LoadContext;
}

namespace eng::bt {

enum class RepeatUntil : uint8_t { none, success, failure };

class Repeater : public Decorator {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("count", &Repeater::count).Add("forever", &Repeater::forever).Add("until", &Repeater::until);
  }
  int count = 1;
  bool forever = false;
  RepeatUntil until = RepeatUntil::none;

  void Check(LoadContext& c) const;
  void OnStart() override { _runs = 0; }
  Status OnUpdate() override;

 private:
  int _runs = 0;
};

}  // namespace eng::bt
