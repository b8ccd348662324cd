#pragma once
// A tween of one of a transform's vectors, read and written on the transform itself rather than
// through callbacks, so making one allocates nothing past its pooled block. A transform that is
// gone is neither read nor written.
#include "platform/anim/ValueTweener.h"
#include "platform/core/Transform.h"

namespace eng {

enum class TransformValue { Position, LocalPosition, LocalScale, Euler, LocalEuler };

class TransformTweener : public ValueTweener<Vec3> {
 public:
  TransformTweener(Transform* t, TransformValue value, const Vec3& endValue)
      : ValueTweener<Vec3>(endValue), _transform(t), _value(value) {}

 protected:
  Vec3 Read(const Vec3& fallback) override {
    Transform* t = _transform.get();
    if (!t) return fallback;
    switch (_value) {
      case TransformValue::Position: return t->position();
      case TransformValue::LocalPosition: return t->localPosition();
      case TransformValue::LocalScale: return t->localScale();
      case TransformValue::Euler: return t->eulerAngles();
      case TransformValue::LocalEuler: return t->localEulerAngles();
    }
    return fallback;
  }
  void Write(const Vec3& v) override {
    Transform* t = _transform.get();
    if (!t) return;
    switch (_value) {
      case TransformValue::Position: return t->SetPosition(v);
      case TransformValue::LocalPosition: return t->SetLocalPosition(v);
      case TransformValue::LocalScale: return t->SetLocalScale(v);
      case TransformValue::Euler: return t->SetEulerAngles(v);
      case TransformValue::LocalEuler: return t->SetLocalEulerAngles(v);
    }
  }

 private:
  Ref<Transform> _transform;
  TransformValue _value;
};

}  // namespace eng
