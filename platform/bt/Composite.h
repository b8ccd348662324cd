#pragma once
#include <vector>

#include "platform/bt/Task.h"

namespace eng::bt {

// A node with an ordered list of children ("children" in the tree file, at least one).
class Composite : public Task {
 protected:
  const std::vector<Task*>& children() const { return _children; }
  void AbortChildren() override;

 private:
  friend class TreeAsset;
  std::vector<Task*> _children;
};

}  // namespace eng::bt
