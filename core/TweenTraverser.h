#pragma once
// Walks an integer from `from` to `to` over a duration and reports every integer on the way
// exactly once, in order, however many one frame passes (a money stack revealing its notes one by
// one). With `Reverse` it reports `to` − i instead of i. The callback is dropped when the walk ends.
#include <memory>

#include "core/DelegateDef.h"
#include "platform/anim/Tween.h"

class TweenTraverser : public std::enable_shared_from_this<TweenTraverser> {
 public:
  static std::shared_ptr<TweenTraverser> To(int from, int to, float dur, calleeInt2Void OnTick,
                                            eng::Ease ease = eng::Ease::Linear, bool Reverse = false);

  // Starts a walk on this traverser, killing the one that runs.
  void Traverse(int from, int to, float dur, calleeInt2Void OnTick, eng::Ease ease = eng::Ease::Linear,
                bool Reverse = false);
  void Kill();
  bool IsRunning() const { return _tween.IsActive(); }

 private:
  void ReportUpTo(float value);

  eng::Tween _tween;
  calleeInt2Void _onTick;
  int _from = 0;
  int _to = 0;
  int _last = 0;  // the last integer reported (one step before `from` at the start)
  bool _reverse = false;
};
