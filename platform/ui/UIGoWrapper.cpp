/*
 * Lets the IUIDrawable components of a wrapped scene object draw at the wrapper's centre, and
 * takes the object over, so replacing, releasing or disposing ends it.
 */
#include "platform/ui/UIGoWrapper.h"

#include "platform/core/Engine.h"

namespace eng {

void UIGoWrapper::SetWrapTarget(GameObject* obj, bool) {
  // Without this early return, Release would destroy the very object being set.
  if (_target.get() == obj) return;
  Release();
  _target = obj;
}

void UIGoWrapper::Release() {
  if (GameObject* obj = _target.get()) {
    obj->SetActive(false);
    if (Engine::running()) Destroy(obj);
  }
  _target.Reset();
}

void UIGoWrapper::Dispose() {
  Release();
  UIObject::Dispose();
}

void UIGoWrapper::DrawSelf(UIDrawList& list, const UIAffine& m, float alpha, float contentScale) {
  GameObject* obj = _target.get();
  if (!obj) return;
  _scratch.clear();
  obj->GetComponentsInChildren(_scratch);
  const Vec3 s = obj->transform()->localScale();
  for (IUIDrawable* d : _scratch) d->DrawUI(list, m, size() * 0.5f, {s.x, s.y}, alpha, contentScale);
}

}  // namespace eng
