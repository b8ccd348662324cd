/*
 * Throws paper pieces from one point and draws them as tumbling rectangles. Start launches up to
 * MAX_PIECES, Update slows, drops and swings them until their life ends, and DrawUI scales their
 * offsets into UI units. Update does not relaunch a piece; another throw needs another Start.
 */
#include "ui/ConfettiFx.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace {

// Launch picks from five entries by a literal 5, so the table and that number must change
// together.
const eng::Color kColours[] = {
    {1.00f, 0.36f, 0.42f, 1}, {1.00f, 0.78f, 0.18f, 1}, {0.25f, 0.78f, 0.52f, 1},
    {0.27f, 0.60f, 1.00f, 1}, {0.72f, 0.45f, 1.00f, 1},
};

}  // namespace

// Its own little generator, so a visual effect does not move the game's seeded random stream.
float ConfettiFx::Next01() {
  _seed = _seed * 1664525u + 1013904223u;
  return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
}

void ConfettiFx::Start() {
  static uint32_t instances = 0;
  _seed = 0x85ebca6bu * ++instances;
  const int n = std::clamp(_count, 0, MAX_PIECES);
  for (int i = 0; i < n; ++i) Launch(_pieces[static_cast<size_t>(i)]);
}

void ConfettiFx::Launch(Piece& p) {
  // Across into the screen (UI y grows down), from 25 degrees above level to 55 below.
  const float angle = -0.44f + 1.4f * Next01();
  const float speed = _speed * (0.45f + 0.55f * Next01());
  p.pos = {0, 0};
  // Only the sideways part is multiplied by the side, so −1 mirrors the throw and leaves the rise
  // and fall alone.
  p.vel = {std::cos(angle) * speed * _side, std::sin(angle) * speed};
  p.age = 0;
  p.life = _life * (0.75f + 0.25f * Next01());
  p.spin = Next01() * 6.2832f;
  p.spinRate = 6 + 8 * Next01();
  p.sway = Next01() * 6.2832f;
  p.colour = static_cast<int>(Next01() * 5) % 5;
  p.live = true;
}

void ConfettiFx::Update() {
  const float dt = eng::Time::unscaledDeltaTime;
  // The floor at 0 matters on a long frame: with drag 1.4 and a step of 1 s the factor would be
  // −0.4 and throw the pieces backwards.
  const float keep = std::max(0.0f, 1 - _drag * dt);
  for (Piece& p : _pieces) {
    if (!p.live) continue;
    p.age += dt;
    p.vel *= keep;
    p.vel.y += _gravity * dt;
    p.pos += p.vel * dt;
    // The swing moves the position and not the velocity, so drag does not damp it and it does not
    // build up.
    p.pos.x += std::sin(p.sway + p.age * 5) * 0.6f * dt;  // paper swings as it falls
    p.spin += p.spinRate * dt;
    if (p.age >= p.life) p.live = false;
  }
}

int ConfettiFx::liveCount() const {
  return static_cast<int>(std::count_if(_pieces.begin(), _pieces.end(), [](const Piece& p) { return p.live; }));
}

void ConfettiFx::DrawUI(eng::UIDrawList& list, const eng::UIAffine& m, eng::Vec2 centre, eng::Vec2 unitScale,
                        float alpha, float s) {
  for (const Piece& p : _pieces) {
    if (!p.live) continue;
    const float fade = std::clamp((p.life - p.age) / 0.4f, 0.f, 1.f) * alpha;
    // A tumbling paper strip: its height follows the cosine of the spin.
    const float w = _size * unitScale.x * 0.5f;
    // The height swings between 0.24 and 1.6 times the width.
    const float h = w * 1.6f * (0.15f + 0.85f * std::abs(std::cos(p.spin)));
    const eng::Vec2 c = centre + eng::Vec2{p.pos.x * unitScale.x, p.pos.y * unitScale.y};
    auto& cmd = list.Add(eng::UIDrawCommand::Kind::Shape);
    cmd.corners[0] = m.Apply({c.x - w, c.y - h}) * s;
    cmd.corners[1] = m.Apply({c.x + w, c.y - h}) * s;
    cmd.corners[2] = m.Apply({c.x + w, c.y + h}) * s;
    cmd.corners[3] = m.Apply({c.x - w, c.y + h}) * s;
    cmd.ellipse = false;
    cmd.color = kColours[p.colour];
    cmd.color.a *= fade;
    cmd.lineSize = 0;
  }
}

ENG_REGISTER_COMPONENT(ConfettiFx);
