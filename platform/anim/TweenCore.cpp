#include "platform/anim/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Frame deltas are summed in floats; a loop that is this close to its end has reached it.
constexpr float kEndSlack = 1e-4f;
}  // namespace

float TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return delay + duration * static_cast<float>(loops);
}

void TweenCore::Goto(float prevLocal, float local, int loop) {
  const float t = duration > 0 ? local / duration : 1.0f;
  const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
  const float shown = backward ? 1 - t : t;
  Apply(Evaluate(ease, shown), shown, loop);
}

bool TweenCore::Advance(float dt) {
  if (_ended) return true;
  if (target.index != 0 && !Object::Resolve(target)) return Finish(false);  // target destroyed
  if (paused) return false;
  if (_delayLeft < 0) _delayLeft = delay;
  if (_delayLeft > 0) {
    _delayLeft -= dt;
    if (_delayLeft > 0) return false;
    dt = -_delayLeft;
    _delayLeft = 0;
  }
  if (!_started) {
    _started = true;
    Startup();
    if (onStart) onStart();
    if (_ended) return true;
  }
  float prev = _local;
  _local += dt;
  while (duration > 0 && _local >= duration - kEndSlack && (loops < 0 || _loop < loops - 1)) {
    Goto(prev, duration, _loop);
    _local = std::max(0.0f, _local - duration);
    prev = 0;
    ++_loop;
    OnLoopStart(_loop);
    if (onStepComplete) onStepComplete();
    if (_ended) return true;
  }
  const bool done = loops >= 0 && (duration <= 0 || _local >= duration - kEndSlack);
  if (done) _local = duration;
  Goto(prev, _local, _loop);
  if (onUpdate) onUpdate();
  if (_ended) return true;  // a callback killed it
  if (!done) return false;
  if (onStepComplete) onStepComplete();
  return Finish(true);
}

bool TweenCore::Finish(bool complete) {
  if (_ended) return true;
  _ended = true;
  // Copies: a callback may drop the last handle to this tween's owner.
  auto completed = complete ? onComplete : nullptr;
  auto killed = onKill;
  // Dropping the callbacks frees what they hold; a sequence replays its children, so they keep theirs.
  if (!inSequence) onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  if (completed) completed();
  if (killed) killed();
  return true;
}

void TweenCore::Kill(bool complete) {
  if (_ended) return;
  if (complete) {
    if (!_started) {
      _started = true;
      Startup();
    }
    if (loops >= 0) {
      _loop = loops - 1;
      _local = duration;
      Goto(0, duration, _loop);
    }
  }
  Finish(complete);
}

void TweenCore::Rewind() {
  if (_started) Goto(_local, 0, 0);
  ResetClock();
}

void TweenCore::ResetClock() {
  _ended = false;
  _delayLeft = delay;
  _local = 0;
  _loop = 0;
}

}  // namespace eng
