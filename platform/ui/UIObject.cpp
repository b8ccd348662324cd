/*
 * Keeps an object's placement and derives its matrices, hit area and draw calls from it on demand.
 * Setters notify listeners only on a real change, and the size and centring followers are built on
 * those notifications. Drawing passes matrix and alpha down the tree, each object before its
 * children. Disposal silences the object at once but leaves freeing it to the UI root when there
 * is one.
 */
#include "platform/ui/UIObject.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/ui/UIComponent.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITimers.h"
#include "platform/ui/UITween.h"

namespace eng {

UIObject::UIObject() = default;

UIObject::~UIObject() {
  if (_sizeTarget && !_sizeTarget->_disposed) _sizeTarget->onSizeChanged.Remove(_sizeHandler);
  if (_centreTarget && !_centreTarget->_disposed) _centreTarget->onSizeChanged.Remove(_centreHandler);
}

void UIObject::SetPosition(float x, float y) {
  if (x == _x && y == _y) return;
  _x = x;
  _y = y;
  if (!onPositionChanged.empty()) onPositionChanged.Call();
}

void UIObject::SetSize(float w, float h) {
  if (w == _width && h == _height) return;
  _width = w;
  _height = h;
  // The subclass hook runs before the listeners, so they see an object that has already adapted
  // its content to the new size.
  OnSizeChanged();
  if (!onSizeChanged.empty()) onSizeChanged.Call();
}

void UIObject::SetPivot(float px, float py, bool asAnchor) {
  // Keep the object where it is on screen: the top-left stays put unless the pivot is the anchor.
  _pivot = {px, py};
  _pivotAsAnchor = asAnchor;
}

bool UIObject::visibleInHierarchy() const {
  for (const UIObject* o = this; o; o = o->_parent) {
    // An ancestor's group counts as well as the object's own, so hiding a group also hides
    // everything below its members.
    if (!o->visible || (o->group && !o->group->visible)) return false;
  }
  return true;
}

bool UIObject::onStage() const {
  const UIObject* o = this;
  while (o->_parent) o = o->_parent;
  return UIRoot::exists() && o == &UIRoot::inst();
}

void UIObject::RemoveFromParent() {
  if (_parent) _parent->RemoveChild(this, false);
}

void UIObject::Dispose() {
  if (_disposed) return;
  // Set before anything else, so a repeated call returns at once and the object is not queued for
  // freeing twice.
  _disposed = true;
  RemoveFromParent();
  UITimers::RemoveAll(this);
  UITween::Kill(this);
  onTouchBegin.Clear();
  onTouchEnd.Clear();
  onClick.Clear();
  onSizeChanged.Clear();
  onPositionChanged.Clear();
  // A handler of this object may still be running, so the root frees it later. With no root to
  // hold it, it is deleted right here.
  if (UIRoot::exists()) {
    UIRoot::inst().DisposeLater(this);
  } else {
    delete this;
  }
}

UIAffine UIObject::LocalMatrix() const {
  // Scale and rotate about the pivot point (own coordinates), which lands on the origin.
  const Vec2 p{_pivot.x * _width, _pivot.y * _height};
  // With size 100 × 40, pivot (0.5, 0.5) and position (10, 20), the pivot lands on (60, 40), or on
  // (10, 20) itself when it is the anchor.
  const Vec2 origin = _pivotAsAnchor ? Vec2{_x, _y} : Vec2{_x + p.x, _y + p.y};
  return UIAffine::TRS(origin - p, rotation, _scale, p);
}

UIAffine UIObject::LocalToGlobalMatrix() const {
  UIAffine m = LocalMatrix();
  // The walk stops before the topmost ancestor and leaves its matrix out, so global coordinates
  // are those inside that ancestor.
  for (const UIObject* o = _parent; o && o->_parent; o = o->_parent) m = o->LocalMatrix().Then(m);
  return m;
}

Vec2 UIObject::TransformPoint(Vec2 p, const UIObject* target) const {
  const Vec2 g = LocalToGlobal(p);
  return target ? target->GlobalToLocal(g) : g;
}

// The right and bottom edges are outside, so two objects side by side do not both claim a point on
// their shared edge, and an object of zero size contains nothing.
bool UIObject::ContainsLocal(Vec2 l) const { return l.x >= 0 && l.y >= 0 && l.x < _width && l.y < _height; }

UIObject* UIObject::HitTest(Vec2 local) { return touchable && ContainsLocal(local) ? this : nullptr; }

void UIObject::KeepSizeOf(UIObject* target) {
  if (_sizeTarget) _sizeTarget->onSizeChanged.Remove(_sizeHandler);
  _sizeTarget = target;
  if (!target) return;
  SetSize(target->width(), target->height());
  // The handler holds a plain pointer to this object, so its id is kept to take it off again when
  // the target changes or this object is destroyed.
  _sizeHandler = target->onSizeChanged.Add([this](UIEventContext&) { FollowTargets(); });
}

void UIObject::KeepCentredOn(UIObject* target) {
  if (_centreTarget) _centreTarget->onSizeChanged.Remove(_centreHandler);
  _centreTarget = target;
  if (!target) return;
  FollowTargets();
  _centreHandler = target->onSizeChanged.Add([this](UIEventContext&) { FollowTargets(); });
}

void UIObject::FollowTargets() {
  // Size comes before centring, because the position depends on this object's own width and
  // height. A width of 301 in a target of 720 gives 209.5, rounded to 210.
  if (_sizeTarget) SetSize(_sizeTarget->width(), _sizeTarget->height());
  if (_centreTarget)
    SetPosition(std::round((_centreTarget->width() - _width) / 2), std::round((_centreTarget->height() - _height) / 2));
}

// Writes the corners clockwise from the top-left in the object's own coordinates, and applies the
// content scale after the matrix.
void UIObject::Quad(const UIAffine& m, float s, float x0, float y0, float x1, float y1, Vec2 out[4]) const {
  out[0] = m.Apply({x0, y0}) * s;
  out[1] = m.Apply({x1, y0}) * s;
  out[2] = m.Apply({x1, y1}) * s;
  out[3] = m.Apply({x0, y1}) * s;
}

void UIObject::Draw(UIDrawList& list, const UIAffine& parentMatrix, float parentAlpha, float contentScale) {
  if (!visible || (group && !group->visible)) return;
  const float a = parentAlpha * alpha;
  // Alpha multiplies down the tree, so nothing below this object could be more visible and the
  // whole branch is skipped.
  if (a <= 0.001f) return;
  const UIAffine m = parentMatrix.Then(LocalMatrix());
  DrawSelf(list, m, a, contentScale);
  DrawChildren(list, m, a, contentScale);
}

static float Num(const nlohmann::json& j, size_t i, float fallback = 0) {
  // Missing or non-numeric elements take the fallback, so a scale of [2] becomes (2, 1).
  return j.is_array() && j.size() > i && j[i].is_number() ? j[i].get<float>() : fallback;
}

// Absent fields keep their current value. UIPackage relies on this when it calls Setup a second
// time with a child's placement, which then changes just what it names. "anchor" is read only
// together with "pivot".
void UIObject::Setup(const nlohmann::json& d) {
  if (auto it = d.find("name"); it != d.end()) name = it->get<std::string>();
  if (auto it = d.find("size"); it != d.end()) SetSize(Num(*it, 0), Num(*it, 1));
  if (auto it = d.find("pivot"); it != d.end()) SetPivot(Num(*it, 0), Num(*it, 1), d.value("anchor", false));
  if (auto it = d.find("xy"); it != d.end()) SetPosition(Num(*it, 0), Num(*it, 1));
  if (auto it = d.find("scale"); it != d.end()) SetScale(Num(*it, 0, 1), Num(*it, 1, 1));
  rotation = d.value("rotation", rotation);
  alpha = d.value("alpha", alpha);
  visible = d.value("visible", visible);
  touchable = d.value("touchable", touchable);
}

static float Hex2(const std::string& s, size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.f; }

// "#ff8000" gives about (1, 0.5, 0, 1), and eight digits carry alpha last. Every character is
// tested before Hex2 runs, because std::stoi throws on text that is not a number.
Color ParseColor(const std::string& hex, Color fallback) {
  std::string s = hex;
  if (!s.empty() && s[0] == '#') s = s.substr(1);
  if (s.size() != 6 && s.size() != 8) return fallback;
  for (char ch : s)
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return fallback;
  Color c{Hex2(s, 0), Hex2(s, 2), Hex2(s, 4), 1};
  if (s.size() == 8) c.a = Hex2(s, 6);
  return c;
}

}  // namespace eng
