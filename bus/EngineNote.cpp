/*
 * Drives one looping engine sound from the bus's speed: Follow runs once per frame, starts the
 * loop as soon as its clip exists, and remembers the finger's last state to notice a release.
 */
#include "bus/EngineNote.h"

#include <algorithm>

#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "core/FxPlayer.h"
#include "core/SoundCache.h"
#include "core/SoundTool.h"
#include "platform/core/Transform.h"

void EngineNote::Follow(const ExpressCar& car, bool held) {
  SoundTool* tool = SoundTool::inst();
  if (!_started && SoundCache::engine) {
    tool->PlayLoop(SoundCache::engine);
    _started = true;
  }
  const float top = car.topSpeed();
  const float share = top > 0 ? std::clamp(car.curSpeed() / top, 0.0f, 1.0f) : 0.0f;
  const bool driving = BusGameManager::isStart && !car.isCrashed();
  if (_started) tool->SetLoop(car.isCrashed() ? 0.0f : VolumeAt(share, held && driving), PitchAt(share));
  // True only on the frame the finger lifts, so one release brakes once. With a top speed of 20,
  // the bus must be going faster than 9.
  if (_wasHeld && !held && driving && share > BRAKE_SHARE) Brake(car);
  _wasHeld = held;
}

void EngineNote::Brake(const ExpressCar& car) {
  SoundCache::Play(SoundCache::brake, 0.3f);
  const eng::Transform* t = car.transform();
  const eng::Vec3 back = t->position() - t->forward() * 2.6f + eng::Vec3(0, 0.2f, 0);
  for (float side : {-1.0f, 1.0f}) FxPlayer::Play(FxKind::BrakeDust, back + t->right() * (1.0f * side));
}

void EngineNote::Stop() {
  if (_started) SoundTool::inst()->StopLoop();
  _started = false;
}
