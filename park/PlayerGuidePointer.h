#pragma once
// The pointer at the avatar's feet: its arrow turns towards a guide target that is off screen and
// far enough away, and hides otherwise.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class PlayerGuidePointer : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_minShowDir", &PlayerGuidePointer::_minShowDir).Add("_objArrow", &PlayerGuidePointer::_objArrow);
  }

  void Start() override;
  void LateUpdate() override;

  // Shows the pointer and aims it at `position`.
  void Guide2Pos(const eng::Vec3& position);

  float _minShowDir = 4;  // below this distance the arrow hides (squared at start)
  eng::Ref<eng::GameObject> _objArrow;

 private:
  eng::Vec3 _posTarget{0};
};
