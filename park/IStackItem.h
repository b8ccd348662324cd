#pragma once
// Something that can stand in a stack: it knows its own height and lets the stack place it.
// Stack items are components, so a stack holds them by weak reference.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class IStackItem : public eng::Component {
 public:
  // The item's height in a stack.
  virtual float size() const = 0;
  virtual void SyncPos(const eng::Vec3& position, const eng::Quat& rotation) = 0;
};
