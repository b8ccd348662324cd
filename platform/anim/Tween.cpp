/*
 * Builds tween cores, hands them to the TweenSystem and returns weak handles to them. The
 * factories fill in a core before Start moves its strong reference to the system. Later calls on a
 * handle go through Live, which finds nothing once the core is gone or has ended, so a stale
 * handle is harmless to use. Setters return a copy of the handle for chaining, and sequence calls
 * first check that the core is a SequenceCore.
 */
#include "platform/anim/Tween.h"

#include <cmath>

#include "platform/anim/SequenceCore.h"
#include "platform/anim/TransformTweener.h"
#include "platform/anim/TweenPool.h"
#include "platform/anim/TweenSystem.h"

namespace eng {
namespace {

// Every core comes from the tween pool: steady play makes and ends tweens without the heap.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
  // The object and its reference counts share one pooled block, which is given back only when the
  // last weak handle to it is gone as well.
  return std::allocate_shared<T>(TweenPool<T>{}, std::forward<Args>(args)...);
}

template <class T>
Tween Start(std::shared_ptr<T> core, const Object* target) {
  if (target) core->target = target->handle();
  // Taken before the move below, which leaves `core` null.
  std::weak_ptr<TweenCore> weak = core;
  TweenSystem::Get().Add(std::move(core));
  return Tween(std::move(weak));
}

template <class T>
Tween Value(std::function<T()> get, std::function<void(T)> set, const T& to, float duration) {
  auto core = Make<ValueTweener<T>>(std::move(get), std::move(set), to);
  // A negative duration counts as 0, here and in the other factories.
  core->duration = std::max(0.0f, duration);
  return Start(std::move(core), nullptr);
}

Tween TransformTo(Transform* t, TransformValue value, const Vec3& to, float duration) {
  // A null transform gives an empty handle, on which chained calls do nothing.
  if (!t) return {};
  auto core = Make<TransformTweener>(t, value, to);
  core->duration = std::max(0.0f, duration);
  return Start(std::move(core), t);
}

// Euler tweens: Fast takes the shortest way on each axis, FastBeyond360 the numbers as given.
class RotateTweener final : public TransformTweener {
 public:
  RotateTweener(Transform* t, bool local, const Vec3& to, RotateMode m)
      : TransformTweener(t, local ? TransformValue::LocalEuler : TransformValue::Euler, to), mode(m) {}
  RotateMode mode;

 protected:
  void Startup() override {
    // The base goes first, since the adjustment below works on the `from` and `to` it leaves
    // behind.
    TransformTweener::Startup();
    if (mode != RotateMode::Fast) return;
    for (int i = 0; i < 3; ++i) {
      // fmod keeps the sign and leaves less than a full turn, so one correction is enough. From
      // 350 to 10 the difference is -340, which becomes 20, and the tween runs from 350 to 370. A
      // difference of exactly 180 either way keeps its direction.
      float d = std::fmod(to[i] - from[i], 360.0f);
      if (d > 180) d -= 360;
      if (d < -180) d += 360;
      to[i] = from[i] + d;
    }
  }
};

Tween Rotation(Transform* t, const Vec3& to, float duration, RotateMode mode, bool local) {
  if (!t) return {};
  auto core = Make<RotateTweener>(t, local, to, mode);
  core->duration = std::max(0.0f, duration);
  return Start(std::move(core), t);
}

class JumpTweener final : public TransformTweener {
 public:
  JumpTweener(Transform* t, bool local, const Vec3& to, float p, int n)
      : TransformTweener(t, local ? TransformValue::LocalPosition : TransformValue::Position, to), power(p), jumps(n) {}
  float power;
  int jumps;

 protected:
  void Apply(float eased, float t, int loop) override {
    const Vec3 at = TweenLerp(from, to, eased);
    // Hops are counted on `t`, not on the eased value, so an ease changes the travel along the
    // line but not the rhythm of the hops.
    const float hop = t * static_cast<float>(jumps);
    const float s = hop - std::floor(hop);
    // A parabola that is 0 at both ends of a hop and `power` in its middle: with 2 jumps, t = 0.25
    // gives s = 0.5 and a lift of 4 * power * 0.25. From t = 1 on there is no lift, so the move
    // ends on the line.
    const float lift = t >= 1 ? 0 : 4 * power * s * (1 - s);
    Write(at + Vec3(0, lift, 0));
  }
};

Tween JumpTo(Transform* t, const Vec3& to, float power, int numJumps, float duration, bool local) {
  if (!t) return {};
  // At least one hop, as zero would leave a flat move.
  auto core = Make<JumpTweener>(t, local, to, power, std::max(1, numJumps));
  // Only a starting choice; SetEase on the returned handle replaces it.
  core->ease = Ease::Linear;
  core->duration = std::max(0.0f, duration);
  return Start(std::move(core), t);
}

}  // namespace

Tween Tween::Move(Transform* t, const Vec3& to, float d) { return TransformTo(t, TransformValue::Position, to, d); }
Tween Tween::LocalMove(Transform* t, const Vec3& to, float d) {
  return TransformTo(t, TransformValue::LocalPosition, to, d);
}
Tween Tween::Rotate(Transform* t, const Vec3& e, float d, RotateMode m) { return Rotation(t, e, d, m, false); }
Tween Tween::LocalRotate(Transform* t, const Vec3& e, float d, RotateMode m) { return Rotation(t, e, d, m, true); }
Tween Tween::Scale(Transform* t, const Vec3& to, float d) { return TransformTo(t, TransformValue::LocalScale, to, d); }
Tween Tween::Jump(Transform* t, const Vec3& to, float p, int n, float d) { return JumpTo(t, to, p, n, d, false); }
Tween Tween::LocalJump(Transform* t, const Vec3& to, float p, int n, float d) { return JumpTo(t, to, p, n, d, true); }

Tween Tween::To(std::function<float()> g, std::function<void(float)> s, float to, float d) {
  return Value<float>(std::move(g), std::move(s), to, d);
}
Tween Tween::To(std::function<int()> g, std::function<void(int)> s, int to, float d) {
  return Value<int>(std::move(g), std::move(s), to, d);
}
Tween Tween::To(std::function<Vec2()> g, std::function<void(Vec2)> s, const Vec2& to, float d) {
  return Value<Vec2>(std::move(g), std::move(s), to, d);
}
Tween Tween::To(std::function<Vec3()> g, std::function<void(Vec3)> s, const Vec3& to, float d) {
  return Value<Vec3>(std::move(g), std::move(s), to, d);
}
Tween Tween::To(std::function<Color()> g, std::function<void(Color)> s, const Color& to, float d) {
  return Value<Color>(std::move(g), std::move(s), to, d);
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  auto core = Make<ValueTweener<float>>(nullptr, std::move(onValue), to);
  // There is no getter to read a start from, so it is given through From.
  core->From(from);
  core->duration = std::max(0.0f, duration);
  return Start(std::move(core), nullptr);
}

Tween Tween::Int(int from, int to, float duration, std::function<void(int)> onValue) {
  auto core = Make<ValueTweener<int>>(nullptr, std::move(onValue), to);
  core->From(from);
  core->duration = std::max(0.0f, duration);
  return Start(std::move(core), nullptr);
}

// A bare core moves no value: `fn` is its onComplete, held back by the delay. Calling OnComplete
// on the returned handle therefore replaces `fn`, and SetDelay replaces the wait.
Tween Tween::DelayedCall(float delay, std::function<void()> fn) {
  auto core = Make<TweenCore>();
  core->delay = std::max(0.0f, delay);
  core->ease = Ease::Linear;
  core->onComplete = std::move(fn);
  return Start(std::move(core), nullptr);
}

// The sequence goes to the system while still empty; children are added through the returned
// handle.
Tween Tween::Sequence() { return Start(Make<SequenceCore>(), nullptr); }

int Tween::Kill(const Object* target, bool complete) {
  // A null target kills nothing and returns 0; it does not stand for tweens without a target.
  return target ? TweenSystem::Get().KillTarget(target->handle(), complete) : 0;
}
int Tween::KillAll(bool complete) { return TweenSystem::Get().KillAll(complete); }
int Tween::RunningCount() { return TweenSystem::Get().RunningCount(); }

// Returns a strong reference, so the core stays in memory for the whole call even if a callback
// ends the tween meanwhile.
std::shared_ptr<TweenCore> Tween::Live() const {
  auto core = _core.lock();
  return core && !core->ended() ? core : nullptr;
}

// Runs `body` with the live core as `c`, or skips it, and returns the handle either way. A body
// must not hold a comma outside parentheses, or the preprocessor would split it into two
// arguments.
#define TWEEN_SET(body)  \
  if (auto c = Live()) { \
    body;                \
  }                      \
  return *this

Tween Tween::SetEase(Ease e) { TWEEN_SET(c->ease = e); }
Tween Tween::SetDelay(float s) { TWEEN_SET(c->delay = std::max(0.0f, s)); }
// Any negative count becomes -1, endless, and 0 becomes 1.
Tween Tween::SetLoops(int n, LoopType type) { TWEEN_SET(c->loops = n < 0 ? -1 : std::max(1, n); c->loopType = type); }
Tween Tween::SetUpdate(bool unscaledTime) { TWEEN_SET(c->unscaled = unscaledTime); }
Tween Tween::SetRelative(bool r) { TWEEN_SET(c->relative = r); }
// Null clears the target, so the tween is no longer tied to an object.
Tween Tween::SetTarget(const Object* target) { TWEEN_SET(c->target = target ? target->handle() : ObjectHandle{}); }
Tween Tween::OnStart(std::function<void()> fn) { TWEEN_SET(c->onStart = std::move(fn)); }
Tween Tween::OnUpdate(std::function<void()> fn) { TWEEN_SET(c->onUpdate = std::move(fn)); }
Tween Tween::OnStepComplete(std::function<void()> fn) { TWEEN_SET(c->onStepComplete = std::move(fn)); }
Tween Tween::OnComplete(std::function<void()> fn) { TWEEN_SET(c->onComplete = std::move(fn)); }
Tween Tween::OnKill(std::function<void()> fn) { TWEEN_SET(c->onKill = std::move(fn)); }

// Null for any other kind of tween, which turns the sequence calls below into no-ops.
static SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& c) { return dynamic_cast<SequenceCore*>(c.get()); }

// An ended or empty child arrives as null, which the sequence does not add.
Tween Tween::Append(const Tween& child) { TWEEN_SET(if (auto* s = AsSequence(c)) s->Append(child.Live())); }
Tween Tween::Join(const Tween& child) { TWEEN_SET(if (auto* s = AsSequence(c)) s->Join(child.Live())); }
Tween Tween::Insert(float at, const Tween& child) {
  TWEEN_SET(if (auto* s = AsSequence(c)) s->Insert(at, child.Live()));
}
Tween Tween::AppendInterval(float seconds) { TWEEN_SET(if (auto* s = AsSequence(c)) s->AppendInterval(seconds)); }
// The callback sits at the current end without moving it, so a child appended next starts at that
// same time.
Tween Tween::AppendCallback(std::function<void()> fn) {
  TWEEN_SET(if (auto* s = AsSequence(c)) s->AppendCallback(std::move(fn)));
}
Tween Tween::InsertCallback(float at, std::function<void()> fn) {
  TWEEN_SET(if (auto* s = AsSequence(c)) s->InsertCallback(at, std::move(fn)));
}

#undef TWEEN_SET

void Tween::Pause() {
  if (auto c = Live()) c->paused = true;
}
void Tween::Play() {
  if (auto c = Live()) c->paused = false;
}
void Tween::Kill(bool complete) {
  if (auto c = Live()) c->Kill(complete);
}
bool Tween::IsActive() const { return Live() != nullptr; }
// A paused tween is still active but not playing.
bool Tween::IsPlaying() const {
  auto c = Live();
  return c && !c->paused;
}
// Reads the duration field alone, so loops and delay set on this tween are not counted. For a
// sequence it grows as children are added; an ended tween gives 0.
float Tween::Duration() const {
  auto c = Live();
  return c ? c->duration : 0;
}

}  // namespace eng
