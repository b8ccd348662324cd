/*
 * Collects raw finger and key events as they arrive and turns them, once per frame, into the
 * touches and key presses that the getters report. Finger events only mark flags in `_raw`;
 * BeginFrame reads those flags, fills `_touches` and clears what has been reported. Each raw call
 * first goes through Hear, which decides whether it counts and tells the listener. Apply feeds
 * recorded events through the same calls.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Time.h"

namespace eng {

namespace {
const bool kStaticsReset = RunStatics::OnShutdown(&Input::Clear);
}  // namespace

int Input::touchCount() { return _count; }

const Touch& Input::GetTouch(int i) {
  // An index outside the current touches yields a default touch, so the returned reference is
  // valid for any `i`.
  static const Touch none{};
  return i >= 0 && i < _count ? _touches[static_cast<size_t>(i)] : none;
}

// With frameCount 7, an event before BeginFrame belongs to frame 7; one after it has missed that
// frame's input and belongs to 8.
int Input::eventFrame() { return Time::frameCount + (_takenFrame == Time::frameCount ? 1 : 0); }

bool Input::Hear(InputEvent::Kind kind, int id, Vec2 position) {
  // Tested before the hold, so applied events get through while live ones are dropped; they are
  // not reported to the listener again.
  if (_applying) return true;
  if (_liveHeld) return false;
  if (_listener) _listener->OnInput({eventFrame(), kind, id, position});
  return true;
}

void Input::Apply(const InputEvent& e) {
  _applying = true;
  switch (e.kind) {
    case InputEvent::FingerDown: FingerDown(e.id, e.position); break;
    case InputEvent::FingerMove: FingerMove(e.id, e.position); break;
    case InputEvent::FingerUp: FingerUp(e.id, e.position); break;
    case InputEvent::KeyDown:
    case InputEvent::KeyUp:
      if (e.id >= 0 && e.id < static_cast<int>(Key::Count))
        KeyEvent(static_cast<Key>(e.id), e.kind == InputEvent::KeyDown);
      break;
    case InputEvent::Focus: Engine::SendApplicationFocus(e.id != 0); break;
    case InputEvent::Pause: Engine::SendApplicationPause(e.id != 0); break;
  }
  _applying = false;
}

void Input::FingerDown(int id, Vec2 p) {
  // Hear comes before the range and multi-touch checks, so the listener also hears events that are
  // then ignored here.
  if (!Hear(InputEvent::FingerDown, id, p)) return;
  if (id < 0 || id >= kMaxTouches) return;
  if (!Application::multiTouchEnabled && id != 0) {
    for (int i = 0; i < kMaxTouches; ++i)
      if (i != id && _raw[static_cast<size_t>(i)].down) return;  // only the first finger counts
  }
  RawTouch& r = _raw[static_cast<size_t>(id)];
  r.down = r.pressed = true;
  r.pos = r.last = p;
}

void Input::FingerMove(int id, Vec2 p) {
  if (!Hear(InputEvent::FingerMove, id, p)) return;
  if (id < 0 || id >= kMaxTouches) return;
  RawTouch& r = _raw[static_cast<size_t>(id)];
  if (!r.down) return;
  // Once set, `moved` stays until the next BeginFrame, so a finger that returns to its starting
  // point still reports Moved, with a zero delta.
  r.moved = r.moved || p != r.pos;
  r.pos = p;
}

void Input::FingerUp(int id, Vec2 p) {
  if (!Hear(InputEvent::FingerUp, id, p)) return;
  if (id < 0 || id >= kMaxTouches) return;
  RawTouch& r = _raw[static_cast<size_t>(id)];
  if (!r.down && !r.pressed) return;
  r.pos = p;
  r.down = false;
  r.released = true;
}

void Input::KeyEvent(Key k, bool down) {
  if (!Hear(down ? InputEvent::KeyDown : InputEvent::KeyUp, static_cast<int>(k))) return;
  const auto i = static_cast<size_t>(k);
  // Repeated downs of a held key add no new press. A press released before the next frame still
  // shows in GetKeyDown, because the release leaves this flag alone.
  if (down && !_keys[i]) _keysPressedRaw[i] = true;
  _keys[i] = down;
}

void Input::Clear() {
  _raw = {};
  _touches = {};
  _count = 0;
  _keys = {};
  _keysDown = {};
  _keysPressedRaw = {};
}

void Input::BeginFrame() {
  _takenFrame = Time::frameCount;
  _count = 0;
  for (int id = 0; id < kMaxTouches; ++id) {
    RawTouch& r = _raw[static_cast<size_t>(id)];
    if (!r.down && !r.pressed && !r.released) continue;
    // Touches are packed without gaps: fingers 0 and 3 fill slots 0 and 1, so callers must tell
    // fingers apart by `fingerId`, not by index.
    Touch& t = _touches[static_cast<size_t>(_count++)];
    t.fingerId = id;
    t.deltaPosition = r.pos - r.last;
    t.position = r.pos;
    if (r.pressed)
      t.phase = TouchPhase::Began;
    else if (r.released)
      t.phase = TouchPhase::Ended;
    else
      t.phase = r.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    // A tap that went down and up within one frame shows Began now and Ended next frame.
    if (r.pressed && r.released)
      r.down = false;
    else if (r.released)
      r.released = false;
    r.pressed = false;
    r.moved = false;
    r.last = r.pos;
  }
  _keysDown = _keysPressedRaw;
  _keysPressedRaw = {};
}

}  // namespace eng
