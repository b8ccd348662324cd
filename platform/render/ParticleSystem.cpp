/*
 * Steps particles on the CPU and keeps a list of the enabled systems, which All() hands out. Awake
 * seeds the random stream before Play, because Play runs a zero-length Simulate that may already
 * emit. Update then passes each frame's delta to Simulate, which moves and drops old particles
 * first and calls Emit after. Size and colour are not stored: SizeAt and ColorAt work them out
 * from age over lifetime.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/detail/Registry.h"

namespace eng {

ENG_REGISTER_COMPONENT_AS(ParticleSystem, "ParticleSystem");

namespace {
std::vector<ParticleSystem*>& Enabled() {
  static std::vector<ParticleSystem*> list;
  return list;
}
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

ParticleSystem::~ParticleSystem() { detail::Unlist(Enabled(), this, &ParticleSystem::_index); }
void ParticleSystem::OnEnable() { detail::List(Enabled(), this, &ParticleSystem::_index); }
void ParticleSystem::OnDisable() { detail::Unlist(Enabled(), this, &ParticleSystem::_index); }
const std::vector<ParticleSystem*>& ParticleSystem::All() { return Enabled(); }

void ParticleSystem::Awake() {
  // The + 1 keeps seed 0 from giving state 0, which xorshift can't leave.
  _rng = static_cast<uint64_t>(_seed) * 0x9E3779B97F4A7C15ull + 1;
  _particles.reserve(static_cast<size_t>(std::max(_maxParticles, 0)));
  if (_playOnAwake) Play();
}

float ParticleSystem::NextRandom() {  // xorshift64*, [0, 1)
  _rng ^= _rng >> 12;
  _rng ^= _rng << 25;
  _rng ^= _rng >> 27;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>((_rng * 2685821657736338717ull) >> 40) / static_cast<float>(1 << 24);
}

void ParticleSystem::Play() {
  _playing = true;
  _time = 0;
  _emitCarry = 0;
  _nextBurst = 0;
  Simulate(0);  // bursts at time 0 show on the first frame
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
  const Vec3 origin = transform()->position();
  const Quat rot = transform()->rotation();
  const float spread = glm::radians(std::clamp(_spreadAngle, 0.0f, 180.0f));
  // At the cap the rest of the count is dropped, not postponed.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
    // A direction in the cone around up: uniform over the cap's area.
    const float cosT = 1 - NextRandom() * (1 - std::cos(spread));
    const float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    const float phi = 6.2831853f * NextRandom();
    const Vec3 dir = rot * Vec3(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
    const float speed = _startSpeed * (1 - _speedRandom * NextRandom());
    // The floor keeps SizeAt and ColorAt from dividing by zero.
    _particles.push_back({origin, dir * speed, 0, std::max(_startLifetime, 1e-3f)});
  }
}

void ParticleSystem::Simulate(float dt) {
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity.y -= _gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!_playing) return;
  // Bursts fire in list order and stop at the first one not yet due, so they must be sorted by
  // time.
  _time += dt;
  while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= _time) Emit(_bursts[_nextBurst++].count);
  if (_rateOverTime > 0) {
    // The fraction carries over: rate 10 at 0.016 s adds 0.16 a frame, so the seventh frame emits
    // one and keeps 0.12.
    _emitCarry += _rateOverTime * dt;
    const int n = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(n);
    Emit(n);
  }
  if (_time >= _duration) {
    if (_looping) {
      // Keeps the overshoot: 1.02 s of a 1 s loop restarts at 0.02.
      _time -= _duration;
      _nextBurst = 0;
    } else {
      _playing = false;
    }
  }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

float ParticleSystem::SizeAt(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return _startSize + (_endSize - _startSize) * t;
}

Color ParticleSystem::ColorAt(const Particle& p) const {
  return Mix(_startColor, _endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

}  // namespace eng
