/*
 * Drives the UI from the engine's frame callbacks. BeginFrame refits the root to the screen and
 * turns finger phases into touches, AfterLateUpdate advances timers, tweens, transitions and
 * windows, and Render builds the draw list and submits it. One instance, held in _inst, is created
 * by inst() and freed by Destroy or OnShutdown. Objects given to DisposeLater wait in _graveyard
 * for FlushDisposed, which Update calls last so that its earlier steps can still read them.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIDrawSubmit.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITimers.h"
#include "platform/ui/UITransition.h"
#include "platform/ui/UITween.h"
#include "platform/ui/UIWindow.h"

namespace eng {

UIRoot& UIRoot::inst() {
  if (!_inst) {
    _inst = new UIRoot;
    _inst->name = "GRoot";
    _inst->ApplyContentScale(Screen::width, Screen::height);
    // A measuring function installed beforehand is kept.
    if (!UITextMetrics::measure) UITextMetrics::measure = MeasureWithFonts;
    Engine::AddSystem(_inst, 900);
  }
  return *_inst;
}

bool UIRoot::exists() { return _inst != nullptr; }

void UIRoot::Destroy() {
  if (!_inst) return;
  UIRoot* root = _inst;
  // Detached first, so the engine does not call a root that is being taken apart.
  Engine::RemoveSystem(root);
  for (auto& hook : shutdownHooks) hook();
  // Windows and objects on the root get their hidden/dispose steps while the root still exists.
  root->RemoveChildren(true);
  root->FlushDisposed();
  UITimers::Clear();
  UITween::Clear();
  root->_transitions.clear();
  _inst = nullptr;
  delete root;
}

UIRoot::UIRoot() { opaque = false; }
UIRoot::~UIRoot() {
  for (UIObject* o : _graveyard) delete o;
}

void UIRoot::ApplyContentScale(int w, int h) {
  if (w <= 0 || h <= 0) return;
  // The smaller ratio keeps the whole design visible. With a 720 × 1280 design, a 1080 × 2400
  // screen gives min(1.5, 1.875) = 1.5 and a root of 720 × 1600.
  _contentScale = std::min(w / UIConfig::designWidth, h / UIConfig::designHeight);
  SetSize(std::round(w / _contentScale), std::round(h / _contentScale));
}

void UIRoot::ShowWindow(UIWindow* win) {
  if (!win || win->isDisposed()) return;
  AddChild(win);  // on top (moved to the top when already shown)
  win->BeginShow();
}

void UIRoot::HideWindow(UIWindow* win) {
  if (win) win->Hide();
}

void UIRoot::HideWindowImmediately(UIWindow* win, bool dispose) {
  if (!win) return;
  // OnHide runs only for a window that was on the root, and before Dispose, so the hook still sees
  // a live window.
  if (win->parent() == this) {
    RemoveChild(win, false);
    win->OnHide();
  }
  if (dispose) win->Dispose();
}

UIWindow* UIRoot::GetTopWindow() const {
  for (auto it = _children.rbegin(); it != _children.rend(); ++it)
    if (auto* w = dynamic_cast<UIWindow*>(*it)) return w;
  return nullptr;
}

// Flips y as well as scaling: at height 2400 and scale 1.5, pixel (300, 2100) becomes (200, 200).
Vec2 UIRoot::ScreenToUI(Vec2 p) const { return {p.x / _contentScale, (Screen::height - p.y) / _contentScale}; }
Vec2 UIRoot::UIToScreen(Vec2 p) const { return {p.x * _contentScale, Screen::height - p.y * _contentScale}; }

// Calls the list on each object from the initiator up through its parents until a handler stops
// the event or the current object is disposed. The parent is read after the handlers ran, so
// moving the object changes the rest of the path.
void UIRoot::Bubble(UIObject* from, UIEventList UIObject::*list, Vec2 pos, int touchId) {
  UIEventContext ctx;
  ctx.initiator = from;
  ctx.position = pos;
  ctx.touchId = touchId;
  for (UIObject* o = from; o && !ctx.stopped; o = o->parent()) {
    ctx.sender = o;
    (o->*list).Call(ctx);
    if (o->isDisposed()) break;
  }
}

void UIRoot::TouchDown(int touchId, Vec2 pos) {
  UIObject* hit = HitTest(pos);
  _touchTarget = hit;
  if (hit) Bubble(hit, &UIObject::onTouchBegin, pos, touchId);
}

void UIRoot::TouchUp(int touchId, Vec2 pos) {
  UIObject* target = _touchTarget;
  // Cleared before any handler runs; a negative touch id therefore drops the press without events.
  _touchTarget = nullptr;
  if (!target || touchId < 0) return;
  Bubble(target, &UIObject::onTouchEnd, pos, touchId);
  // The touch-end handlers may have disposed the target or taken it off the stage, in which case
  // no click follows.
  if (target->isDisposed() || !target->onStage()) return;
  // A click is a lift over the object the finger went down on (or one of its children).
  for (UIObject* o = HitTest(pos); o; o = o->parent())
    if (o == target) {
      Bubble(target, &UIObject::onClick, pos, touchId);
      break;
    }
}

void UIRoot::PlayTransition(UITransition* t) {
  if (std::find(_transitions.begin(), _transitions.end(), t) == _transitions.end()) _transitions.push_back(t);
}

void UIRoot::StopTransition(UITransition* t) {
  auto it = std::find(_transitions.begin(), _transitions.end(), t);
  // The slot is emptied, not erased, because Update may be walking the list by index; Update
  // removes the empty slots afterwards.
  if (it != _transitions.end()) *it = nullptr;
}

void UIRoot::DisposeLater(UIObject* obj) { _graveyard.push_back(obj); }

void UIRoot::FlushDisposed() {
  while (!_graveyard.empty()) {
    // The batch is moved out first because a destructor may queue more objects; the loop repeats
    // until none are left.
    auto dead = std::move(_graveyard);
    _graveyard.clear();
    for (UIObject* o : dead) delete o;
  }
}

void UIRoot::Update(float dt, float scaledDt) {
  UITimers::Advance(dt);
  UITween::Advance(dt, scaledDt);
  // The size is read again at each step, so a transition started by another one's Advance is
  // advanced in this frame too.
  for (size_t i = 0; i < _transitions.size(); ++i)
    if (UITransition* t = _transitions[i]) t->Advance(dt);
  std::erase(_transitions, nullptr);
  // Windows may open or close others while updating: walk a copy, kept between frames so the
  // walk allocates nothing (a nested update gets a buffer of its own).
  std::vector<UIObject*> windows = std::move(_updateBuffer);
  windows.assign(_children.begin(), _children.end());
  for (UIObject* c : windows)
    if (auto* w = dynamic_cast<UIWindow*>(c); w && !w->isDisposed() && w->parent() == this) w->OnUpdate();
  windows.clear();
  _updateBuffer = std::move(windows);
  FlushDisposed();
}

const UIDrawList& UIRoot::BuildDrawList() {
  _drawList.Clear();
  DrawChildren(_drawList, UIAffine{}, 1, _contentScale);
  return _drawList;
}

void UIRoot::BeginFrame() {
  // Uses the same rounding as ApplyContentScale, so an unchanged screen does not trigger a new
  // fit.
  if (Screen::width > 0 && Screen::height > 0 &&
      (std::round(Screen::width / _contentScale) != width() || std::round(Screen::height / _contentScale) != height()))
    ApplyContentScale(Screen::width, Screen::height);
  if (!touchReadsInput) return;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    if (t.phase == TouchPhase::Began)
      TouchDown(t.fingerId, ScreenToUI(t.position));
    else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
      TouchUp(t.fingerId, ScreenToUI(t.position));
  }
}

void UIRoot::AfterLateUpdate() { Update(Time::unscaledDeltaTime, Time::deltaTime); }

void UIRoot::Render() {
  BuildDrawList();
  if (drawHook)
    drawHook(_drawList);
  else
    SubmitUIDrawList(_drawList);
}

void UIRoot::OnShutdown() {
  // The engine is going away: free the UI with it, detaching first.
  UIRoot* root = _inst;
  if (root != this) return;
  for (auto& hook : shutdownHooks) hook();
  RemoveChildren(true);
  FlushDisposed();
  UITimers::Clear();
  UITween::Clear();
  _transitions.clear();
  _inst = nullptr;
  // Nothing may touch the members after this.
  delete this;
}

}  // namespace eng
