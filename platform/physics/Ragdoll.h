#pragma once
// A humanoid of eleven bodies (pelvis, spine, head, upper and lower arms and legs) joined by
// sprung joints, built from the character's proportions. The character's bones are child
// transforms found by name (or made when missing); the bodies live under a separate body object
// ("RagdollBody") that can be switched on and off: off, they wait built outside the physics
// world, so switching a ragdoll on (a crash throwing out a busload) costs little. One ragdoll's
// bodies never collide with each other, and a limp one sleeps once it has lain still a moment.
//   kinematic mode: the bodies follow the bones (the animation pose);
//   active mode:    physics moves the bodies and the bones follow them.
// Alive, the joints pull towards the rest pose at full strength; killed, at `deadMuscleWeight`.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class Rigidbody;
class GameObject;

class Ragdoll : public Component {
 public:
  enum Bone {
    kPelvis,
    kSpine,
    kHead,
    kUpperArmL,
    kLowerArmL,
    kUpperArmR,
    kLowerArmR,
    kUpperLegL,
    kLowerLegL,
    kUpperLegR,
    kLowerLegR,
    kBoneCount
  };
  enum class Mode { Active = 0, Kinematic = 1 };
  enum class State { Alive = 0, Dead = 1 };
  static const char* BoneName(Bone b);

  GameObject* bodyObject() const;
  bool bodyActive() const { return _bodyActive; }
  void SetBodyActive(bool on);
  Mode mode() const { return static_cast<Mode>(_mode); }
  void SetMode(Mode m);
  State state() const { return _dead ? State::Dead : State::Alive; }
  void SetState(State s);
  void Kill() { SetState(State::Dead); }
  float deadMuscleWeight() const { return _deadMuscleWeight; }
  void SetDeadMuscleWeight(float w);
  // The bodies, pelvis first (empty until the ragdoll is built at creation).
  const std::vector<Rigidbody*>& rigidbodies() const;
  Transform* bone(Bone b) const;

  // Arm reaching: each hand bends its arm towards a world point or an object, blended by its
  // weight (0 leaves the animation pose, 1 reaches as far as the arm allows). Applied after the
  // frame's animation, in kinematic mode.
  enum Hand { kLeftHand = 0, kRightHand = 1 };
  void SetHandTarget(Hand h, const Vec3& point);
  void SetHandTarget(Hand h, GameObject* target);
  void ClearHandTarget(Hand h);
  void SetHandWeight(Hand h, float weight);
  float handWeight(Hand h) const { return _reach[h].weight; }
  Vec3 handPosition(Hand h) const;

  template <class F>
  static void Reflect(F& f) {
    f.Add("height", &Ragdoll::_height).Add("shoulderWidth", &Ragdoll::_shoulderWidth);
    f.Add("hipWidth", &Ragdoll::_hipWidth).Add("upperArmLength", &Ragdoll::_upperArmLength);
    f.Add("lowerArmLength", &Ragdoll::_lowerArmLength).Add("upperLegLength", &Ragdoll::_upperLegLength);
    f.Add("lowerLegLength", &Ragdoll::_lowerLegLength).Add("mass", &Ragdoll::_mass);
    f.Add("deadMuscleWeight", &Ragdoll::_deadMuscleWeight).Add("muscleSpring", &Ragdoll::_muscleSpring);
    f.Add("muscleDamper", &Ragdoll::_muscleDamper).Add("bodyActive", &Ragdoll::_bodyActive);
    f.Add("mode", &Ragdoll::_mode);
  }

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void Build();
  void FindOrMakeBones();
  GameObject* MakePart(Bone b, GameObject* body);
  void MakeJoints();
  void SnapBodiesToBones();
  void ApplyMode();
  void ApplyMuscles();
  void Reach(Hand h);
  void Settle();

  // Still: every body slower than these (m/s, rad/s) for this long (s).
  static constexpr float kStillSpeed = 0.2f, kStillTurn = 0.5f, kSettleSeconds = 0.5f;

  // Proportions (metres, before the character's scale).
  float _height = 1.8f;
  float _shoulderWidth = 0.4f;
  float _hipWidth = 0.24f;
  float _upperArmLength = 0.3f;
  float _lowerArmLength = 0.35f;
  float _upperLegLength = 0.45f;
  float _lowerLegLength = 0.45f;
  float _mass = 60;
  float _deadMuscleWeight = 0.1f;
  float _muscleSpring = 200;  // joint stiffness when alive, N·m per radian
  float _muscleDamper = 5;
  bool _bodyActive = true;
  int _mode = 1;  // Mode: 0 active, 1 kinematic
  bool _dead = false;
  float _stillFor = 0;  // seconds every body has been still, while limp

  Ref<GameObject> _body;
  Ref<Transform> _bones[kBoneCount];
  mutable std::vector<Rigidbody*> _bodies;  // the live ones, refreshed on each read
  std::vector<Ref<Rigidbody>> _bodyRefs;
  std::vector<int> _joints;
  struct ReachTarget {
    bool set = false;
    Vec3 point{0};
    Ref<GameObject> object;
    float weight = 0;
  };
  ReachTarget _reach[2];
};

}  // namespace eng
