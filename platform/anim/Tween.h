#pragma once
// Tweens: values moved over time with an ease, on scaled game time unless SetUpdate(true).
//
//   eng::Tween::Move(transform, {0, 2, 0}, 0.5f)->SetEase(eng::Ease::OutBack)->OnComplete([] { ... });
//
// A `Tween` is a weak handle: once the tween has ended (completed or killed) every call on it does
// nothing and IsActive() is false. A tween aimed at an object (transforms, or SetTarget) is killed
// when that object is destroyed. Settings apply when made before the tween's first step.
#include <functional>
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/anim/TweenCore.h"
#include "platform/core/Math.h"

namespace eng {

class Object;
class Transform;
enum class RotateMode { Fast, FastBeyond360 };

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : _core(std::move(core)) {}

  // Transforms.
  static Tween Move(Transform* t, const Vec3& to, float duration);
  static Tween LocalMove(Transform* t, const Vec3& to, float duration);
  static Tween Rotate(Transform* t, const Vec3& eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* t, const Vec3& eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Scale(Transform* t, const Vec3& to, float duration);
  static Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vec3(to), duration); }
  // Moves to `to` in `numJumps` hops of height `power` above the straight line.
  static Tween Jump(Transform* t, const Vec3& to, float power, int numJumps, float duration);
  static Tween LocalJump(Transform* t, const Vec3& to, float power, int numJumps, float duration);

  // Values through a getter and a setter.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  static Tween To(std::function<int()> get, std::function<void(int)> set, int to, float duration);
  static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, const Vec2& to, float duration);
  static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, const Vec3& to, float duration);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, const Color& to, float duration);
  // A value of its own from `from` to `to`, reported to `onValue` every step.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
  static Tween Int(int from, int to, float duration, std::function<void(int)> onValue);
  // Calls `fn` after `delay` seconds.
  static Tween DelayedCall(float delay, std::function<void()> fn);
  static Tween Sequence();

  // Kills every tween aimed at `target`; with `complete` they jump to their end first.
  static int Kill(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static int RunningCount();

  Tween* operator->() { return this; }
  Tween SetEase(Ease ease);
  Tween SetDelay(float seconds);
  Tween SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
  Tween SetUpdate(bool unscaledTime);
  Tween SetRelative(bool relative = true);
  Tween SetTarget(const Object* target);
  Tween OnStart(std::function<void()> fn);
  Tween OnUpdate(std::function<void()> fn);
  Tween OnStepComplete(std::function<void()> fn);
  Tween OnComplete(std::function<void()> fn);
  Tween OnKill(std::function<void()> fn);

  // Sequences (no effect on other tweens). A child joins the sequence's time line and stops
  // running by itself.
  Tween Append(const Tween& child);
  Tween Join(const Tween& child);
  Tween Insert(float at, const Tween& child);
  Tween AppendInterval(float seconds);
  Tween AppendCallback(std::function<void()> fn);
  Tween InsertCallback(float at, std::function<void()> fn);

  void Pause();
  void Play();
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  bool IsActive() const;
  bool IsPlaying() const;
  float Duration() const;
  explicit operator bool() const { return IsActive(); }

 private:
  std::shared_ptr<TweenCore> Live() const;
  std::weak_ptr<TweenCore> _core;
};

}  // namespace eng
