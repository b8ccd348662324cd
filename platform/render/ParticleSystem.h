#pragma once
// Billboard particles for effects (crashes, unlocks): emitted from the object's position in a cone
// around its up axis ("_spreadAngle" 180 is every direction), moving in world space under
// gravity, sized and coloured from start to end over their life. Bursts emit a count at a time
// after Play(); "_rateOverTime" emits continuously while playing. Its own random stream keeps
// effects from disturbing the game's seeded draws.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

struct ParticleBurst {
  float time = 0;  // seconds after Play
  int count = 10;
  template <class F>
  static void Reflect(F& f) {
    f.Add("time", &ParticleBurst::time).Add("count", &ParticleBurst::count);
  }
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0, lifetime = 1;
};

class ParticleSystem : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_duration", &ParticleSystem::_duration)
        .Add("_looping", &ParticleSystem::_looping)
        .Add("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Add("_startLifetime", &ParticleSystem::_startLifetime)
        .Add("_startSpeed", &ParticleSystem::_startSpeed)
        .Add("_speedRandom", &ParticleSystem::_speedRandom)
        .Add("_startSize", &ParticleSystem::_startSize)
        .Add("_endSize", &ParticleSystem::_endSize)
        .Add("_startColor", &ParticleSystem::_startColor)
        .Add("_endColor", &ParticleSystem::_endColor)
        .Add("_gravity", &ParticleSystem::_gravity)
        .Add("_spreadAngle", &ParticleSystem::_spreadAngle)
        .Add("_rateOverTime", &ParticleSystem::_rateOverTime)
        .Add("_bursts", &ParticleSystem::_bursts)
        .Add("_maxParticles", &ParticleSystem::_maxParticles)
        .Add("_seed", &ParticleSystem::_seed);
  }
  ~ParticleSystem() override;

  void Play();
  void Stop(bool clear = false);  // no more emission; living particles finish unless cleared
  void Clear() { _particles.clear(); }
  void Emit(int count);
  // Moves the simulation on (Update calls it with the frame's delta).
  void Simulate(float dt);
  bool isPlaying() const { return _playing; }
  bool isAlive() const { return _playing || !_particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& particles() const { return _particles; }
  float SizeAt(const Particle& p) const;
  Color ColorAt(const Particle& p) const;

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<ParticleSystem*>& All();

  float _duration = 1;
  bool _looping = false;
  bool _playOnAwake = true;
  float _startLifetime = 1;
  float _startSpeed = 5;
  float _speedRandom = 0.5f;  // speeds vary down to (1 - this) × start speed
  float _startSize = 0.3f, _endSize = 0.05f;
  Color _startColor{1, 1, 1, 1}, _endColor{1, 1, 1, 0};
  float _gravity = 9.81f;
  float _spreadAngle = 45;
  float _rateOverTime = 0;
  std::vector<ParticleBurst> _bursts{ParticleBurst{}};
  int _maxParticles = 200;
  int _seed = 1;

 private:
  float NextRandom();
  std::vector<Particle> _particles;
  float _time = 0, _emitCarry = 0;
  size_t _nextBurst = 0;
  bool _playing = false;
  uint64_t _rng = 1;
  int _index = -1;
};

}  // namespace eng
