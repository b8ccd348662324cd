#pragma once
// A named set of siblings that hide and show together (members point at it).
#include "platform/ui/UIObject.h"

namespace eng {

class UIGroup : public UIObject {
 public:
  UIObject* HitTest(Vec2) override { return nullptr; }
};

}  // namespace eng
