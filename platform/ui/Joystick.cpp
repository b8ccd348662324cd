/*
 * Turns touches and direction keys into one direction, and draws the stick while a finger holds
 * it. Each update reads touches first and looks at keys only if no finger holds the stick
 * afterwards, so a finger wins over the keyboard. Both write the same axes, and a finger id of -1
 * means released. Enabling a stick lists it with a shared draw layer; disabling releases it and
 * takes it off that list.
 */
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
    // The static layer outlives an engine shutdown, which clears the flag, so the next call adds
    // it to the engine again.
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
  // The floor of one pixel keeps the divisions by the radius in Drag finite, even for a zero
  // _radius.
  return std::max(1.f, _radius * scale);
}

void Joystick::OnEnable() { JoystickLayer::Get().Add(this); }

void Joystick::OnDisable() {
  Release();
  JoystickLayer::Get().Remove(this);
}

// Lifting is enough for a finger, since ReadTouches grabs only on Began. Keys are polled without
// such an edge, so held ones need the latch.
void Joystick::Release() {
  Lift();
  if (AnyDirectionKey()) _keysLatched = true;
}

void Joystick::Lift() {
  _fingerId = -1;
  _axes = {0, 0};
  _knob = _base;
}

void Joystick::Update() {
  ReadTouches();
  if (!held()) ReadKeys();
}

void Joystick::ReadTouches() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    // While one finger holds the stick, other fingers can neither move nor lift it.
    if (held() && t.fingerId != _fingerId) continue;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      if (held()) Lift();
      continue;
    }
    if (held())
      Drag(t.position);
    else if (t.phase == TouchPhase::Began && !TouchStartsOnUI(t.position))
      Grab(t.fingerId, t.position);
  }
}

void Joystick::ReadKeys() {
  if (!_useKeys) return;
  const bool anyKey = AnyDirectionKey();
  if (_keysLatched) {
    // The axes stay at the zero that Lift left until every direction key is up.
    if (anyKey) return;
    _keysLatched = false;
  }
  auto axis = [](Key neg1, Key neg2, Key pos1, Key pos2) {
    return (Input::GetKey(pos1) || Input::GetKey(pos2) ? 1.f : 0.f) -
           (Input::GetKey(neg1) || Input::GetKey(neg2) ? 1.f : 0.f);
  };
  Vec2 v{axis(Key::A, Key::Left, Key::D, Key::Right), axis(Key::S, Key::Down, Key::W, Key::Up)};
  const float len = glm::length(v);
  // Diagonals are scaled to length 1: W and D give (1, 1), which becomes about (0.71, 0.71).
  // Opposite keys cancel to length 0, which must not be divided by.
  _axes = len > 0 ? v / len : Vec2{0, 0};
}

bool Joystick::TouchStartsOnUI(Vec2 screenPos) const {
  if (!UIRoot::exists()) return false;
  UIRoot& root = UIRoot::inst();
  UIObject* hit = root.HitTest(root.ScreenToUI(screenPos));
  // A hit on the root itself counts as empty space, so the stick may start there.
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
  // The knob stops at the rim while the base stays put: with r = 110, an offset of (220, 0)
  // becomes (110, 0) and the axes (1, 0).
  if (len > r) offset *= r / len;
  _knob = _base + offset;
  const Vec2 axes = offset / r;
  // The dead zone zeroes only the axes; the knob still follows the finger.
  _axes = glm::length(axes) < _deadZone ? Vec2{0, 0} : axes;
}

namespace {

// A white annulus (inner radius 80 % of the outer), made once; drawn tinted as the stick's ring.
const Image& RingImage() {
  static Image ring;
  if (ring) return ring;
  constexpr int N = 128;
  std::vector<uint8_t> px(N * N * 4, 255);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      int cover = 0;  // 4 × 4 samples per pixel keep the edges smooth
      for (int s = 0; s < 16; ++s) {
        const float dx = (x + (s % 4 + 0.5f) / 4) / (N / 2.f) - 1, dy = (y + (s / 4 + 0.5f) / 4) / (N / 2.f) - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        cover += r >= 0.8f && r <= 1.f;
      }
      // Only alpha varies, so the tint gives the colour: 8 of 16 samples inside give 127.
      px[static_cast<size_t>((y * N + x) * 4 + 3)] = static_cast<uint8_t>(cover * 255 / 16);
    }
  ring = Draw2D::CreateImage(N, N, px.data());
  return ring;
}

}  // namespace

void Joystick::DrawStick() const {
  if (!held() || !isActiveAndEnabled()) return;
  const float scale = UIRoot::exists() ? UIRoot::inst().contentScaleFactor() : 1.f;
  const float r = radiusPixels();
  const float k = _knobRadius * scale;
  const float h = static_cast<float>(Screen::height);
  // Touches count y from the bottom, drawing from the top: with h = 1280, base y = 200 and r =
  // 110, the top edge is 970.
  const Rect area{_base.x - r, h - _base.y - r, 2 * r, 2 * r};
  Draw2D::DrawRect(area, {0.17f, 0.18f, 0.26f, 0.18f}, r);  // a faint disc under the ring keeps it readable
  Draw2D::DrawImage(RingImage(), area, {.color = _ringColor});
  Draw2D::DrawRect({_knob.x - k, h - _knob.y - k, 2 * k, 2 * k}, _knobColor, k);
}

}  // namespace eng
