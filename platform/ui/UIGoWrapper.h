#pragma once
// Draws a scene object inside the UI. Components of the object (or its children) that implement
// IUIDrawable draw themselves at the wrapper's place, with the object's scale as UI units per
// object unit. The wrapper owns the object: releasing the wrapper destroys it.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/UIObject.h"

namespace eng {

class IUIDrawable {
 public:
  virtual ~IUIDrawable() = default;
  // `m` maps the wrapper's own coordinates (its centre at size / 2) to global UI units;
  // `unitScale` is UI units per object unit.
  virtual void DrawUI(UIDrawList& list, const UIAffine& m, Vec2 centre, Vec2 unitScale, float alpha,
                      float contentScale) = 0;
};

class UIGoWrapper : public UIObject {
 public:
  UIGoWrapper() { touchable = false; }
  ~UIGoWrapper() override { Release(); }
  // `cloneMaterial` is accepted for authored wrappers; UI drawing has no shared materials.
  void SetWrapTarget(GameObject* obj, bool cloneMaterial);
  GameObject* wrapTarget() const { return _target.get(); }
  // Destroys the wrapped object and forgets it.
  void Release();
  void Dispose() override;

 protected:
  void DrawSelf(UIDrawList& list, const UIAffine& m, float alpha, float contentScale) override;

 private:
  Ref<GameObject> _target;
  std::vector<IUIDrawable*> _scratch;
};

}  // namespace eng
