/*
 * Simulates a burst of coins and draws the live ones as ellipses. Start seeds the generator and
 * launches the coins, Update moves them and relaunches or retires those whose life is over, and
 * DrawUI reads the result. Positions stay relative to the burst point, in object units, until
 * DrawUI scales them.
 */
#include "ui/CoinBurstFx.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

// The burst draws from its own little generator: a visual effect must not move the game's seeded
// random stream.
float CoinBurstFx::Next01() {
  _seed = _seed * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
  return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
}

void CoinBurstFx::Start() {
  static uint32_t instances = 0;
  // The counter gives each start another seed, so two bursts begun together differ.
  _seed = 0x9e3779b9u * ++instances;
  const int n = std::clamp(_count, 0, MAX_COINS);
  for (int i = 0; i < n; ++i) Launch(_coins[static_cast<size_t>(i)]);
}

void CoinBurstFx::Launch(Coin& c) {
  // Mostly upwards (UI y grows down), fanned out to both sides.
  const float angle = -1.5708f + (Next01() - 0.5f) * 2.4f;
  const float speed = _speed * (0.55f + 0.45f * Next01());
  c.pos = {0, 0};
  c.vel = {std::cos(angle) * speed, std::sin(angle) * speed};
  c.age = 0;
  c.life = _life * (0.7f + 0.3f * Next01());
  c.spin = Next01() * 6.2832f;
  c.live = true;
}

void CoinBurstFx::Update() {
  const float dt = eng::Time::unscaledDeltaTime;
  _elapsed += dt;
  const int n = std::clamp(_count, 0, MAX_COINS);
  for (int i = 0; i < n; ++i) {
    Coin& c = _coins[static_cast<size_t>(i)];
    if (!c.live) continue;
    c.age += dt;
    c.vel.y += _gravity * dt;
    c.pos += c.vel * dt;
    c.spin += dt * 9;
    if (c.age < c.life) continue;
    // With the defaults, a coin ending at 1.2 s flies again and one ending at 1.7 s stops, so the
    // burst is over by about 3 s.
    if (_elapsed < _emitSec)
      Launch(c);
    else
      c.live = false;
  }
}

int CoinBurstFx::liveCount() const {
  return static_cast<int>(std::count_if(_coins.begin(), _coins.end(), [](const Coin& c) { return c.live; }));
}

void CoinBurstFx::DrawUI(eng::UIDrawList& list, const eng::UIAffine& m, eng::Vec2 centre, eng::Vec2 unitScale,
                         float alpha, float s) {
  for (const Coin& c : _coins) {
    if (!c.live) continue;
    const float fade = std::clamp((c.life - c.age) / 0.35f, 0.f, 1.f) * alpha;
    // A spinning coin: its width follows the cosine of the spin.
    const float h = _coinSize * unitScale.y * 0.5f;
    // The width runs from a quarter of the height to all of it, so a coin seen edge-on does not
    // vanish.
    const float w = h * (0.25f + 0.75f * std::abs(std::cos(c.spin)));
    const eng::Vec2 p = centre + eng::Vec2{c.pos.x * unitScale.x, c.pos.y * unitScale.y};
    auto& cmd = list.Add(eng::UIDrawCommand::Kind::Shape);
    cmd.corners[0] = m.Apply({p.x - w, p.y - h}) * s;
    cmd.corners[1] = m.Apply({p.x + w, p.y - h}) * s;
    cmd.corners[2] = m.Apply({p.x + w, p.y + h}) * s;
    cmd.corners[3] = m.Apply({p.x - w, p.y + h}) * s;
    cmd.ellipse = true;
    cmd.color = _color;
    cmd.color.a *= fade;
    cmd.lineColor = _rimColor;
    cmd.lineColor.a *= fade;
    cmd.lineSize = std::max(1.f, h * 0.22f * s);
  }
}

ENG_REGISTER_COMPONENT(CoinBurstFx);
