#pragma once
// A UI layer drawn in the 3D world. The panel's object is the layer's display transform: a UI point
// (x, y) of the layer's root lies at the object's local point (x, −y, z), where z is the depth the
// child was given (0 unless set), so the object's scale says how large a UI unit is in the world
// and its rotation which way the layer faces (a rotation of 90° about x lays it on the ground).
// Every top-level child of the root is drawn each frame, far ones first, with the main camera's
// projection taken at the child's place, over the 3D scene and under the screen UI.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIDrawList.h"

namespace eng {

class Camera;

class UIPanel : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("packageName", &UIPanel::packageName).Add("componentName", &UIPanel::componentName);
  }

  // The package the panel loads itself ("UI/" + name) and the root item; an empty item name gives
  // a bare container.
  std::string packageName;
  std::string componentName;

  // The root component, created on first use (after the panel's fields are set; null while the
  // item is missing).
  UIComponent* ui();
  // Depth of a top-level child off the layer's plane, in the display transform's units.
  void SetChildDepth(const UIObject* child, float z);
  float ChildDepth(const UIObject* child) const;

  // The map from a top-level child's parent coordinates (the root's) to 2D-layer pixels (origin
  // top-left) as the camera sees the child now; false when it lies behind the camera.
  bool ScreenMatrix(const UIObject* child, const Camera& camera, UIAffine& out) const;
  // The 2D-layer pixel of a root point; false behind the camera.
  bool RootToScreen(Vec2 rootPoint, float depth, const Camera& camera, Vec2& out) const;
  // Builds what the panel draws this frame (with the main camera); empty without one.
  const UIDrawList& BuildDrawList();
  const UIDrawList& drawList() const { return _drawList; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Depth {
    const UIObject* child;
    float z;
  };
  struct Ordered {
    UIObject* child;
    float distance;
  };
  void CreateRoot();
  UIComponent* _ui = nullptr;
  bool _created = false;
  std::vector<Depth> _depths;
  std::vector<Ordered> _order;  // reused every frame
  UIDrawList _drawList;
};

}  // namespace eng
