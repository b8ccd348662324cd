#pragma once
#include "platform/bt/Task.h"

namespace eng::bt {

// A node with one child ("child" in the tree file). Types with `static constexpr bool
// kChildOptional = true` may also stand alone as leaves.
class Decorator : public Task {
 protected:
  Task* child() const { return _child; }
  void AbortChildren() override;

 private:
  friend class TreeAsset;
  Task* _child = nullptr;
};

}  // namespace eng::bt
