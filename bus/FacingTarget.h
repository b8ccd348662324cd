#pragma once
// Keeps its object turned towards `_tag`, after every ordinary update of the frame.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class FacingTarget : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_tag", &FacingTarget::_tag);
  }

  void LateUpdate() override;

  eng::Ref<eng::GameObject> _tag;
};
