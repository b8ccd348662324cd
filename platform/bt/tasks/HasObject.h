#pragma once
#include "platform/bt/Conditional.h"
#include "platform/bt/Shared.h"

namespace eng::bt {

// Success while `object` names a live object, else Failure.
class HasObject : public Conditional {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("object", &HasObject::object);
  }
  SharedObject object;
  Status OnUpdate() override { return object.Get() ? Status::Success : Status::Failure; }
};

}  // namespace eng::bt
