/*
 * Keeps an ordered list of children and passes drawing, touches and disposal down to them. List
 * order is painter's order: drawing runs forwards and hit testing backwards, so the child on top
 * is asked first. Children are raw pointers that the component owns and deletes in its destructor,
 * while a child's parent link is kept in step with the list by the methods that add and remove.
 */
#include "platform/ui/UIComponent.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/ui/UIController.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITransition.h"

namespace eng {

UIComponent::UIComponent() = default;

UIComponent::~UIComponent() {
  for (UIObject* c : _children) {
    // The link is cut first, so the child's destructor finds no parent and cannot reach the list
    // being walked.
    c->_parent = nullptr;
    delete c;
  }
}

void UIComponent::AddChildAt(UIObject* child, int index) {
  if (!child || child == this) return;
  if (child->_parent == this) {
    SetChildIndex(child, index);
    return;
  }
  // Leaving the old parent first keeps an object in one list at a time, so it is not deleted
  // twice.
  child->RemoveFromParent();
  index = std::clamp(index, 0, numChildren());
  _children.insert(_children.begin() + index, child);
  child->_parent = this;
}

void UIComponent::RemoveChild(UIObject* child, bool dispose) {
  auto it = std::find(_children.begin(), _children.end(), child);
  if (it != _children.end()) {
    _children.erase(it);
    child->_parent = nullptr;
    // Ends a touch in progress on the removed child, so the root does not go on holding it as
    // target.
    if (UIRoot::exists() && UIRoot::inst().touchTarget() == child) UIRoot::inst().TouchUp(-1, {});
  }
  if (dispose) child->Dispose();
}

void UIComponent::RemoveChildren(bool dispose) {
  while (!_children.empty()) RemoveChild(_children.back(), dispose);
}

UIObject* UIComponent::GetChildAt(int index) const {
  return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

int UIComponent::GetChildIndex(const UIObject* child) const {
  auto it = std::find(_children.begin(), _children.end(), child);
  return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

void UIComponent::SetChildIndex(UIObject* child, int index) {
  const int from = GetChildIndex(child);
  if (from < 0) return;
  _children.erase(_children.begin() + from);
  // The index counts places after the child is taken out: in A, B, C, moving A to 1 gives B, A, C,
  // and 2 or more puts it last.
  index = std::clamp(index, 0, numChildren());
  _children.insert(_children.begin() + index, child);
}

UIObject* UIComponent::GetChild(const std::string& name) const {
  for (UIObject* c : _children)
    if (c->name == name) return c;
  return nullptr;
}

UIController* UIComponent::GetController(const std::string& name) const {
  for (auto& c : _controllers)
    if (c->name() == name) return c.get();
  return nullptr;
}

UITransition* UIComponent::GetTransition(const std::string& name) const {
  for (auto& t : _transitions)
    if (t->name() == name) return t.get();
  return nullptr;
}

void UIComponent::AddController(std::unique_ptr<UIController> controller) {
  _controllers.push_back(std::move(controller));
}
void UIComponent::AddTransition(std::unique_ptr<UITransition> transition) {
  _transitions.push_back(std::move(transition));
}

void UIComponent::Dispose() {
  if (_disposed) return;
  for (auto& t : _transitions) t->Stop(false, false);
  // Children go with their parent; dispose them first so their handlers and timers stop too.
  auto children = _children;
  // Walks a copy, so a child that leaves the list during its Dispose does not upset the loop.
  for (UIObject* c : children) c->Dispose();
  UIObject::Dispose();
}

UIObject* UIComponent::HitTest(Vec2 local) {
  if (!touchable) return nullptr;
  // With clip set, children that stick out take no touches there either.
  if (clip && !ContainsLocal(local)) return nullptr;
  for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
    UIObject* c = *it;
    if (!c->visible || (c->group && !c->group->visible)) continue;
    // A child scaled to nothing (a pop-in at its start) covers no point; its singular map would
    // otherwise send every point to its origin.
    const UIAffine m = c->LocalMatrix();
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-12f) continue;
    // The inverse map brings the point into the child's own space: for a child at (100, 50) with
    // scale 2 and no pivot, (140, 70) becomes (20, 10).
    if (UIObject* hit = c->HitTest(m.Inverse().Apply(local))) return hit;
  }
  return opaque && ContainsLocal(local) ? this : nullptr;
}

void UIComponent::Setup(const nlohmann::json& d) {
  UIObject::Setup(d);
  // A missing key keeps the present value, so a default set in a subclass constructor survives.
  opaque = d.value("opaque", opaque);
  clip = d.value("clip", clip);
}

void UIComponent::DrawChildren(UIDrawList& list, const UIAffine& m, float alpha, float s) {
  if (clip) {
    auto& c = list.Add(UIDrawCommand::Kind::PushClip);
    // The corners are filled in before the children draw, because their commands may grow the list
    // and invalidate this reference.
    Quad(m, s, 0, 0, width(), height(), c.corners);
  }
  for (UIObject* c : _children) c->Draw(list, m, alpha, s);
  if (clip) list.Add(UIDrawCommand::Kind::PopClip);
}

}  // namespace eng
