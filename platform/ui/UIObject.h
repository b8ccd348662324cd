#pragma once
// Base of every UI object. Positions are in design units (720 × 1280 at content scale 1), y down,
// relative to the parent's top-left corner; the pivot is a fraction of the size about which scale
// and rotation apply. Objects are owned by their parent; Dispose() detaches an object and frees it
// at the end of the frame, so a handler may close the window whose button it runs on.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIEvents.h"

namespace eng {

class UIComponent;
class UIGroup;
class UIController;

// The 2D transform from an object's own coordinates to global UI coordinates.
// The UI places its objects with the 2D layer's affine map.
using UIAffine = Affine2;

// An engine object, so `Ref<T>` to a UI object tests false once it is disposed.
class UIObject : public Object {
 public:
  UIObject();
  ~UIObject() override;
  UIObject(const UIObject&) = delete;
  UIObject& operator=(const UIObject&) = delete;

  std::string name;
  std::string resourceURL;  // "ui://Package/Item" for package items

  float x() const { return _x; }
  float y() const { return _y; }
  Vec2 xy() const { return {_x, _y}; }
  void SetPosition(float x, float y);
  void SetXY(Vec2 p) { SetPosition(p.x, p.y); }
  float width() const { return _width; }
  float height() const { return _height; }
  Vec2 size() const { return {_width, _height}; }
  void SetSize(float w, float h);
  Vec2 pivot() const { return _pivot; }
  // With `asAnchor` the position names where the pivot lies, else the top-left corner.
  void SetPivot(float px, float py, bool asAnchor = false);
  Vec2 scale() const { return _scale; }
  void SetScale(float sx, float sy) { _scale = {sx, sy}; }
  float rotation = 0;  // degrees, clockwise on screen
  float alpha = 1;
  bool visible = true;
  bool touchable = true;
  UIGroup* group = nullptr;

  UIComponent* parent() const { return _parent; }
  bool isDisposed() const { return _disposed; }
  // Visible itself, in a visible group and under a chain of visible parents up to the UI root.
  bool onStage() const;
  bool visibleInHierarchy() const;
  void RemoveFromParent();
  // Detaches and frees the object (at the end of the frame); handlers and timers stop at once.
  virtual void Dispose();

  UIAffine LocalToGlobalMatrix() const;
  Vec2 LocalToGlobal(Vec2 p) const { return LocalToGlobalMatrix().Apply(p); }
  Vec2 GlobalToLocal(Vec2 p) const { return LocalToGlobalMatrix().Inverse().Apply(p); }
  // Transforms a point of this object's coordinates into `target`'s.
  Vec2 TransformPoint(Vec2 p, const UIObject* target) const;
  // Top-most touchable object at a point in this object's coordinates, or null.
  virtual UIObject* HitTest(Vec2 local);
  bool ContainsLocal(Vec2 local) const;

  UIEventList onTouchBegin{"onTouchBegin"};
  UIEventList onTouchEnd{"onTouchEnd"};
  UIEventList onClick{"onClick"};
  UIEventList onSizeChanged{"onSizeChanged"};
  UIEventList onPositionChanged{"onPositionChanged"};

  // Keeps this object's size equal to, or centred on, another object's (the UI root's).
  void KeepSizeOf(UIObject* target);
  void KeepCentredOn(UIObject* target);

  // Builds the object from its package description (common properties).
  virtual void Setup(const nlohmann::json& desc);
  void Draw(UIDrawList& list, const UIAffine& parentMatrix, float parentAlpha, float contentScale);

  // Set when a controller page or a transition changes a property; read by the gears.
  virtual Color color() const { return {}; }
  virtual void SetColor(const Color&) {}
  virtual std::string text() const { return {}; }
  virtual void SetText(const std::string&) {}

 protected:
  friend class UIComponent;
  virtual void DrawSelf(UIDrawList& list, const UIAffine& m, float alpha, float contentScale) {}
  virtual void DrawChildren(UIDrawList& list, const UIAffine& m, float alpha, float contentScale) {}
  virtual void OnSizeChanged() {}
  UIAffine LocalMatrix() const;
  void Quad(const UIAffine& m, float contentScale, float x0, float y0, float x1, float y1, Vec2 out[4]) const;

  UIComponent* _parent = nullptr;
  bool _disposed = false;

 private:
  void FollowTargets();
  float _x = 0, _y = 0, _width = 0, _height = 0;
  Vec2 _pivot{0};
  bool _pivotAsAnchor = false;
  Vec2 _scale{1};
  UIObject* _sizeTarget = nullptr;
  UIObject* _centreTarget = nullptr;
  int _sizeHandler = 0, _centreHandler = 0;
};

Color ParseColor(const std::string& hex, Color fallback = {});

}  // namespace eng
