/*
 * Plays child tweens and callbacks on one time line by giving each child the time it has not yet
 * played. Append, Join and Insert choose a start and leave the rest to Place, which stretches the
 * duration to cover the child. Goto moves the children before it fires the callbacks that are due,
 * and OnLoopStart resets both for another pass.
 */
#include "platform/anim/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SequenceCore::Place(float at, std::shared_ptr<TweenCore> child) {
  if (!child || child->ended() || child.get() == this) return;
  child->inSequence = true;
  float length = child->FullDuration();
  if (!std::isfinite(length)) {  // an endless child plays once inside a sequence
    child->loops = 1;
    length = child->FullDuration();
  }
  _lastStart = at;
  duration = std::max(duration, at + length);
  _children.push_back({at, 0, std::move(child)});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> child) {
  const float at = _end;
  // Read before the move below empties `child`; null counts as no length.
  const float length = child ? child->FullDuration() : 0;
  Place(at, std::move(child));
  if (std::isfinite(length)) _end = at + length;
}

void SequenceCore::Join(std::shared_ptr<TweenCore> child) {
  const float at = _lastStart;
  Place(at, std::move(child));
  // After a 1 second child at 0, joining a 3 second one moves the end to 3, so the next append
  // waits for both.
  _end = std::max(_end, duration);
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> child) { Place(std::max(0.0f, at), std::move(child)); }

void SequenceCore::InsertCallback(float at, std::function<void()> fn) {
  _calls.push_back({std::max(0.0f, at), false, std::move(fn)});
  duration = std::max(duration, at);
}

void SequenceCore::Goto(float prevLocal, float local, int loop) {
  for (Child& c : _children) {
    if (local < c.start || c.tween->ended()) continue;
    // A child starting at 1 with length 2 has played 0.5 at local time 1.5; a jump to 4 caps it at
    // 2, so it advances by 1.5.
    const float reached = std::min(local - c.start, c.tween->FullDuration());
    const float step = reached - c.played;
    c.played = reached;
    c.tween->Advance(std::max(0.0f, step));
    if (_ended) return;  // a child's callback killed the sequence
  }
  for (Call& call : _calls) {
    if (call.fired || local < call.at) continue;
    // Marked before the call, so each callback fires once per pass.
    call.fired = true;
    if (call.fn) call.fn();
    if (_ended) return;
  }
}

void SequenceCore::OnLoopStart(int loop) {
  // Later children first, so the first child's start values are the ones left standing.
  for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
    it->tween->Rewind();
    it->played = 0;
  }
  for (Call& call : _calls) call.fired = false;
}

void SequenceCore::Rewind() {
  OnLoopStart(0);
  ResetClock();
}

}  // namespace eng
