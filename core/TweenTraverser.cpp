/*
 * Turns a float tween into a run of integer reports. The tween's setter stores the eased value in
 * progress, OnUpdate passes it to ReportUpTo, and that steps _last towards it, calling back once
 * per step. OnComplete reports up to the exact end, whatever rounding left over.
 */
#include "core/TweenTraverser.h"

#include <cmath>

std::shared_ptr<TweenTraverser> TweenTraverser::To(int from, int to, float dur, calleeInt2Void OnTick, eng::Ease ease,
                                                   bool Reverse) {
  auto traverser = std::make_shared<TweenTraverser>();
  traverser->Traverse(from, to, dur, std::move(OnTick), ease, Reverse);
  return traverser;
}

void TweenTraverser::Traverse(int from, int to, float dur, calleeInt2Void OnTick, eng::Ease ease, bool Reverse) {
  // Must come before the new callback is stored, since Kill clears _onTick.
  Kill();
  _from = from;
  _to = to;
  _reverse = Reverse;
  _onTick = std::move(OnTick);
  // Starting one step outside the range makes `from` itself the first report.
  _last = from > to ? from + 1 : from - 1;
  // The tween keeps the traverser alive while it runs; the weak handle breaks nothing after.
  std::shared_ptr<TweenTraverser> self = shared_from_this();
  auto progress = std::make_shared<float>(static_cast<float>(from));
  _tween =
      eng::Tween::Float(static_cast<float>(from), static_cast<float>(to), dur, [progress](float v) { *progress = v; })
          ->SetEase(ease)
          ->OnUpdate([self, progress] { self->ReportUpTo(*progress); })
          ->OnComplete([self] { self->ReportUpTo(static_cast<float>(self->_to)); })
          ->OnKill([self] { self->_onTick.Clear(); });
}

void TweenTraverser::ReportUpTo(float value) {
  const int step = _to >= _from ? 1 : -1;
  // Overshooting eases (back) never report past the ends.
  int reached = step > 0 ? static_cast<int>(std::floor(value + 1e-4f)) : static_cast<int>(std::ceil(value - 1e-4f));
  // For 0 to 5, a value of 5.4 gives 5, and -0.3 floors to -1, which equals the starting _last and
  // reports nothing.
  reached = step > 0 ? std::min(std::max(reached, _from - 1), _to) : std::max(std::min(reached, _from + 1), _to);
  while (_last != reached && _onTick) {
    _last += step;
    // Reversed from 0 to 5, the reports run 5, 4, 3, 2, 1, 0.
    _onTick(_reverse ? _to - _last : _last);
  }
}

void TweenTraverser::Kill() {
  _tween.Kill();
  _onTick.Clear();
}
