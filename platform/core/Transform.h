#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

// Position, rotation and scale relative to the parent. The world matrix and rotation are kept
// from the last time they were asked for until this transform or one of its parents changes:
// a change marks the transform and its whole subtree dirty (a dirty transform's children are
// always dirty too, so marking stops at the first one already marked).
class Transform : public Component {
 public:
  ~Transform() override;

  // Local values.
  const Vec3& localPosition() const { return _localPosition; }
  const Quat& localRotation() const { return _localRotation; }
  const Vec3& localScale() const { return _localScale; }
  Vec3 localEulerAngles() const { return EulerAngles(_localRotation); }
  void SetLocalPosition(const Vec3& p) {
    _localPosition = p;
    MarkDirty();
  }
  void SetLocalRotation(const Quat& q) {
    _localRotation = glm::normalize(q);
    MarkDirty();
  }
  void SetLocalScale(const Vec3& s) {
    _localScale = s;
    MarkDirty();
  }
  void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Euler(e)); }

  // World values.
  Vec3 position() const { return Vec3(localToWorldMatrix()[3]); }
  Quat rotation() const {
    if (_dirty) UpdateWorld();
    return _worldRotation;
  }
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  void SetEulerAngles(const Vec3& e) { SetRotation(Euler(e)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void SetForward(const Vec3& f) { SetRotation(LookRotation(f)); }

  Mat4 localToWorldMatrix() const {
    if (_dirty) UpdateWorld();
    return _localToWorld;
  }
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const Vec3& eulerDelta) { SetLocalRotation(_localRotation * Euler(eulerDelta)); }
  void LookAt(const Vec3& target, const Vec3& up = kUp) { SetRotation(LookRotation(target - position(), up)); }

  // Hierarchy.
  Transform* parent() const { return _parent; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int i) const { return _children[static_cast<size_t>(i)]; }
  const std::vector<Transform*>& children() const { return _children; }
  // Room for `n` children, for a parent whose children come and go in play (a hub's notes).
  void ReserveChildren(size_t n) { _children.reserve(n); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Child by name, or by a path of names ("Door/GetIn"); null when there is none.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void UpdateWorld() const;
  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  mutable Mat4 _localToWorld{1};
  mutable Quat _worldRotation{1, 0, 0, 0};
  mutable bool _dirty = true;
};

}  // namespace eng
