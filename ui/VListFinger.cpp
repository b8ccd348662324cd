/*
 * Scrolls a list's content by finger, with a glide afterwards. A touch on the list starts the drag
 * through OnDown; from then on a timer runs OnFrame, which feeds the finger's position to OnMove
 * while dragging and otherwise lets Step carry the glide. Both move the content through MoveBy,
 * which keeps it in range.
 */
#include "ui/VListFinger.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITimers.h"

VListFinger::~VListFinger() {
  // The timer and touch callbacks capture this object, so both are removed here; the list may have
  // been disposed earlier and is checked first.
  if (_timer) eng::UITimers::Remove(_timer);
  if (eng::UIComponent* list = _list.get(); list && !list->isDisposed() && _touchHandler)
    list->onTouchBegin.Remove(_touchHandler);
}

void VListFinger::InitGesture(eng::UIComponent* list) {
  _list = list;
  if (!list) return;
  _touchHandler = list->onTouchBegin.Add([this](eng::UIEventContext& c) { OnDown(c.position); });
  _timer = eng::UITimers::Add(
      0, 0, [this] { OnFrame(); }, this);
}

void VListFinger::Enable(bool enable) {
  _enabled = enable;
  if (!enable) {
    // Dropping the drag and the speed means that enabling again does not resume an old glide.
    _dragging = false;
    _speed = 0;
  }
}

eng::UIObject* VListFinger::content() const {
  eng::UIComponent* list = _list.get();
  return list && !list->isDisposed() && list->numChildren() > 0 ? list->GetChildAt(0) : nullptr;
}

float VListFinger::scrollY() const {
  const eng::UIObject* c = content();
  return c ? c->y() : 0;
}

void VListFinger::OnDown(eng::Vec2 pos) {
  if (!_enabled || !content()) return;
  _dragging = true;
  _lastY = pos.y;
  _speed = 0;
}

void VListFinger::OnMove(eng::Vec2 pos, float dt) {
  if (!_dragging) return;
  const float dy = pos.y - _lastY;
  _lastY = pos.y;
  // A frame with no elapsed time keeps the previous speed instead of dividing by zero.
  if (dt > 0) _speed = dy / dt;
  // Follows the speed update, because MoveBy zeroes the speed when the content meets an end.
  MoveBy(dy);
}

// Leaves _speed as the last move set it; that is what Step glides on with.
void VListFinger::OnUp() { _dragging = false; }

void VListFinger::Step(float dt) {
  if (_dragging || _speed == 0) return;
  MoveBy(_speed * dt);
  // Exponential decay depends on elapsed time, not on the number of frames: 0.2 s leaves about 37%
  // of the speed, in one step or in several.
  _speed *= std::exp(-FRICTION * dt);
  if (std::abs(_speed) < STOP_SPEED) _speed = 0;
}

// The content stays between its two ends; meeting one stops the glide.
void VListFinger::MoveBy(float dy) {
  eng::UIObject* c = content();
  if (!c) return;
  // A list 600 high with content 1000 high lets y run from -400 to 0; content shorter than the
  // list gives 0 and stays put.
  const float lowest = std::min(0.f, _list->height() - c->height());
  const float y = c->y() + dy;
  const float clamped = std::clamp(y, lowest, 0.f);
  if (clamped != y) _speed = 0;
  c->SetPosition(c->x(), clamped);
}

// While the finger is down its position comes from the input; it lifting ends the drag.
void VListFinger::OnFrame() {
  if (!_enabled) return;
  const float dt = eng::Time::unscaledDeltaTime;
  if (_dragging) {
    if (eng::Input::touchCount() == 0) return OnUp();
    const eng::Touch& t = eng::Input::GetTouch(0);
    if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) return OnUp();
    OnMove(eng::UIRoot::inst().ScreenToUI(t.position), dt);
    return;
  }
  Step(dt);
}
