#include "platform/ui/Joystick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Reflect.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/UIRoot.h"

namespace eng {

ENG_REGISTER_COMPONENT(Joystick);

namespace {

// Draws the held sticks after the world UI and before the screen UI, so windows cover them.
class JoystickLayer final : public System {
 public:
  static JoystickLayer& Get() {
    static JoystickLayer layer;
    if (!layer._attached) {
      layer._attached = true;
      Engine::AddSystem(&layer, 880);
    }
    return layer;
  }
  void Add(const Joystick* j) {
    if (std::find(_sticks.begin(), _sticks.end(), j) == _sticks.end()) _sticks.push_back(j);
  }
  void Remove(const Joystick* j) { std::erase(_sticks, j); }
  void Render() override {
    for (const Joystick* j : _sticks) j->DrawStick();
  }
  void OnShutdown() override {
    _attached = false;
    _sticks.clear();
  }

 private:
  bool _attached = false;
  std::vector<const Joystick*> _sticks;
};

bool AnyDirectionKey() {
  for (Key k : {Key::W, Key::A, Key::S, Key::D, Key::Up, Key::Down, Key::Left, Key::Right})
    if (Input::GetKey(k)) return true;
  return false;
}

}  // namespace

float Joystick::radiusPixels() const {
  const float scale = UIRoot::exists() ? UIRoot::inst().contentScaleFactor() : 1.f;
  return std::max(1.f, _radius * scale);
}

void Joystick::OnEnable() { JoystickLayer::Get().Add(this); }

void Joystick::OnDisable() {
  Release();
  JoystickLayer::Get().Remove(this);
}

void Joystick::Release() {
  _fingerId = -1;
  _axes = {0, 0};
  _knob = _base;
  if (AnyDirectionKey()) _keysLatched = true;
}

void Joystick::Update() {
  ReadTouches();
  if (!held()) ReadKeys();
}

void Joystick::ReadTouches() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    if (held() && t.fingerId != _fingerId) continue;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      if (held()) Release();
      continue;
    }
    if (held()) Drag(t.position);
    else if (t.phase == TouchPhase::Began && !TouchStartsOnUI(t.position)) Grab(t.fingerId, t.position);
  }
}

void Joystick::ReadKeys() {
  if (!_useKeys) return;
  const bool anyKey = AnyDirectionKey();
  if (_keysLatched) {
    if (anyKey) return;
    _keysLatched = false;
  }
  auto axis = [](Key neg1, Key neg2, Key pos1, Key pos2) {
    return (Input::GetKey(pos1) || Input::GetKey(pos2) ? 1.f : 0.f) - (Input::GetKey(neg1) || Input::GetKey(neg2) ? 1.f : 0.f);
  };
  Vec2 v{axis(Key::A, Key::Left, Key::D, Key::Right), axis(Key::S, Key::Down, Key::W, Key::Up)};
  const float len = glm::length(v);
  _axes = len > 0 ? v / len : Vec2{0, 0};
}

bool Joystick::TouchStartsOnUI(Vec2 screenPos) const {
  if (!UIRoot::exists()) return false;
  UIRoot& root = UIRoot::inst();
  UIObject* hit = root.HitTest(root.ScreenToUI(screenPos));
  return hit && hit != &root;
}

void Joystick::Grab(int fingerId, Vec2 screenPos) {
  _fingerId = fingerId;
  _base = screenPos;
  _knob = screenPos;
  _axes = {0, 0};
}

void Joystick::Drag(Vec2 screenPos) {
  const float r = radiusPixels();
  Vec2 offset = screenPos - _base;
  const float len = glm::length(offset);
  if (len > r) offset *= r / len;
  _knob = _base + offset;
  const Vec2 axes = offset / r;
  _axes = glm::length(axes) < _deadZone ? Vec2{0, 0} : axes;
}

void Joystick::DrawStick() const {
  if (!held() || !isActiveAndEnabled()) return;
  const float scale = UIRoot::exists() ? UIRoot::inst().contentScaleFactor() : 1.f;
  const float r = radiusPixels();
  const float k = _knobRadius * scale;
  const float h = static_cast<float>(Screen::height);
  const float ring = std::max(2.f, 8 * scale);
  // A ring (an outline drawn as a filled disc with a fainter inner disc) and the knob.
  Draw2D::DrawRect({_base.x - r, h - _base.y - r, 2 * r, 2 * r}, _ringColor, r);
  Draw2D::DrawRect({_base.x - r + ring, h - _base.y - r + ring, 2 * (r - ring), 2 * (r - ring)},
                   {_ringColor.r, _ringColor.g, _ringColor.b, _ringColor.a * 0.35f}, r - ring);
  Draw2D::DrawRect({_knob.x - k, h - _knob.y - k, 2 * k, 2 * k}, _knobColor, k);
}

}  // namespace eng
