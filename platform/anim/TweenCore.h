#pragma once
// The state shared by every running tween: timing (delay, duration, loops), easing, callbacks and
// the target whose destruction kills it. Game code holds tweens through `Tween` handles only.
#include <functional>
#include <limits>

#include "platform/anim/Ease.h"
#include "platform/core/Object.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Moves the tween on by `dt` seconds; true once it has ended (completed or killed).
  bool Advance(float dt);
  // Ends the tween; with `complete` it first jumps to its end and reports completion.
  void Kill(bool complete);
  bool ended() const { return _ended; }
  // Delay plus every loop; infinite for endless loops.
  float FullDuration() const;
  // Back to the state before the first step (restarting loops of a sequence).
  virtual void Rewind();

  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool relative = false;
  bool paused = false;
  bool inSequence = false;
  int createdFrame = 0;
  ObjectHandle target;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

 protected:
  // Captures the start values (when the delay has run out).
  virtual void Startup() {}
  // Shows the tween at `local` seconds into loop `loop`; `prevLocal` is where it was before.
  virtual void Goto(float prevLocal, float local, int loop);
  // Sets the value for eased progress `eased` (raw progress `t`) in loop `loop`.
  virtual void Apply(float eased, float t, int loop) {}
  virtual void OnLoopStart(int loop) {}
  bool Finish(bool complete);
  void ResetClock();

  bool _started = false;
  bool _ended = false;
  float _delayLeft = -1;  // -1: not yet armed
  float _local = 0;
  int _loop = 0;
};

}  // namespace eng
