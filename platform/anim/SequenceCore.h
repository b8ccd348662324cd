#pragma once
// A tween made of tweens: children placed on one time line (appended one after the other, inserted
// at a time, or joined to the previous one) and callbacks at given times. Loops restart the line.
#include <memory>
#include <vector>

#include "platform/anim/TweenCore.h"

namespace eng {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }
  void Append(std::shared_ptr<TweenCore> child);
  void Join(std::shared_ptr<TweenCore> child);
  void Insert(float at, std::shared_ptr<TweenCore> child);
  void AppendInterval(float seconds) {
    _end += seconds;
    duration = std::max(duration, _end);
  }
  void AppendCallback(std::function<void()> fn) { InsertCallback(_end, std::move(fn)); }
  void InsertCallback(float at, std::function<void()> fn);
  void Rewind() override;

 private:
  struct Child {
    float start;
    float played = 0;
    std::shared_ptr<TweenCore> tween;
  };
  struct Call {
    float at;
    bool fired = false;
    std::function<void()> fn;
  };
  void Goto(float prevLocal, float local, int loop) override;
  void OnLoopStart(int loop) override;
  void Place(float at, std::shared_ptr<TweenCore> child);

  std::vector<Child> _children;
  std::vector<Call> _calls;
  float _end = 0;        // where the next appended child starts
  float _lastStart = 0;  // where a joined child starts
};

}  // namespace eng
