/*
 * Gives a character eleven jointed bodies, one per bone, and carries the pose between the two
 * sets. Build() makes bones, then bodies, then joints, as each needs the one before; _bones and
 * _bodyRefs share the Bone index. In Kinematic mode FixedUpdate() moves the bodies to the bones;
 * in Active mode LateUpdate() moves the bones to the bodies. Hand reaching bends the arm bones
 * only while the bodies don't drive them. Death scales the joint springs by a separate weight and
 * lets a still body fall asleep.
 */
#include "platform/physics/Ragdoll.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace eng {

namespace {

constexpr const char* kBodyName = "RagdollBody";
// Bones and body parts share these names, so a search for bones has to skip the body object. In
// Bone order each parent comes before its children, which the loops below rely on.
constexpr const char* kNames[Ragdoll::kBoneCount] = {"Pelvis",     "Spine",      "Head",       "UpperArm.L",
                                                     "LowerArm.L", "UpperArm.R", "LowerArm.R", "UpperLeg.L",
                                                     "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"};
// Each bone's parent bone (the pelvis hangs from the character's root).
constexpr int kParent[Ragdoll::kBoneCount] = {-1,
                                              Ragdoll::kPelvis,
                                              Ragdoll::kSpine,
                                              Ragdoll::kSpine,
                                              Ragdoll::kUpperArmL,
                                              Ragdoll::kSpine,
                                              Ragdoll::kUpperArmR,
                                              Ragdoll::kPelvis,
                                              Ragdoll::kUpperLegL,
                                              Ragdoll::kPelvis,
                                              Ragdoll::kUpperLegR};
// Share of the whole mass per body.
constexpr float kMassShare[Ragdoll::kBoneCount] = {0.17f,  0.24f, 0.08f, 0.03f, 0.025f, 0.03f,
                                                   0.025f, 0.12f, 0.07f, 0.12f, 0.07f};

// Each Build() takes one number and stamps it on all the bodies of that ragdoll.
int g_nextGroup = 1;

// Depth first, and the first match wins. `t` itself is not tested, and `skip` is left out with
// everything below it.
Transform* FindBelow(Transform* t, const std::string& name, const Transform* skip) {
  for (Transform* c : t->children()) {
    if (c == skip) continue;
    if (c->gameObject()->name == name) return c;
    if (Transform* found = FindBelow(c, name, skip)) return found;
  }
  return nullptr;
}

// Joint ranges about the child bone's X (bend forwards/backwards), Y (twist) and Z (sideways).
struct Limits {
  Vec3 lower, upper;
};
// The table is in degrees, and r turns it into radians: 90 becomes about 1.571. Elbows and knees
// bend opposite ways, -140..0 against 0..140. The default serves the pelvis, which has no joint to
// a parent.
Limits LimitsOf(Ragdoll::Bone b) {
  const float r = glm::radians(1.0f);
  switch (b) {
    case Ragdoll::kSpine: return {Vec3(-30, -20, -20) * r, Vec3(40, 20, 20) * r};
    case Ragdoll::kHead: return {Vec3(-40, -50, -30) * r, Vec3(40, 50, 30) * r};
    case Ragdoll::kUpperArmL:
    case Ragdoll::kUpperArmR: return {Vec3(-90, -60, -90) * r, Vec3(90, 60, 90) * r};
    case Ragdoll::kLowerArmL:
    case Ragdoll::kLowerArmR: return {Vec3(-140, -5, -5) * r, Vec3(0, 5, 5) * r};
    case Ragdoll::kUpperLegL:
    case Ragdoll::kUpperLegR: return {Vec3(-90, -30, -40) * r, Vec3(30, 30, 40) * r};
    case Ragdoll::kLowerLegL:
    case Ragdoll::kLowerLegR: return {Vec3(0, -5, -5) * r, Vec3(140, 5, 5) * r};
    default: return {Vec3(0), Vec3(0)};
  }
}

}  // namespace

const char* Ragdoll::BoneName(Bone b) { return kNames[b]; }

GameObject* Ragdoll::bodyObject() const { return _body.get(); }
Transform* Ragdoll::bone(Bone b) const { return _bones[b].get(); }

const std::vector<Rigidbody*>& Ragdoll::rigidbodies() const {
  // The list is refilled on each call and shared, so a reference from an earlier call changes with
  // it. Lost bodies are left out, so positions in it need not match Bone values.
  _bodies.clear();
  for (auto& r : _bodyRefs)
    if (r) _bodies.push_back(r.get());
  return _bodies;
}

void Ragdoll::Awake() { Build(); }

void Ragdoll::OnDestroy() {
  // IfAttached() rather than Get(), so that destroying a ragdoll after shutdown doesn't attach a
  // new server.
  if (PhysicsServer* w = PhysicsServer::IfAttached())
    for (int id : _joints) w->DestroyJoint(id);
  _joints.clear();
}

void Ragdoll::Build() {
  FindOrMakeBones();
  Transform* root = transform();
  // A body object that is already there is reused, and so are its parts, found by name in the loop
  // below; only what is lacking is made.
  Transform* existing = root->Find(kBodyName);
  GameObject* body = existing ? existing->gameObject() : GameObject::Create(kBodyName, root);
  // Built while inactive, so every body is made once, fully set up. The body object then stays
  // active: switched off, its bodies are kept ready outside the physics world.
  body->SetActive(false);
  body->layer = gameObject()->layer;
  body->transform()->SetLocalPosition(Vec3(0));
  body->transform()->SetLocalRotation(Quat(1, 0, 0, 0));
  body->transform()->SetLocalScale(Vec3(1));
  _body = body;
  const int group = g_nextGroup++;
  _bodyRefs.clear();
  for (int b = 0; b < kBoneCount; ++b) {
    Transform* t = body->transform()->Find(kNames[b]);
    GameObject* part = t ? t->gameObject() : MakePart(static_cast<Bone>(b), body);
    Rigidbody* rb = part->GetComponent<Rigidbody>();
    if (!rb) rb = part->AddComponent<Rigidbody>();
    // With a _mass of 70 the spine gets 70 * 0.24 = 16.8.
    rb->_mass = _mass * kMassShare[b];
    rb->_selfGroup = group;
    rb->_angularDrag = 0.5f;
    rb->_simulated = _bodyActive;
    // The parts must be in the bones' pose before MakeJoints(), which reads anchors and rest
    // rotations from their transforms.
    part->transform()->SetPositionAndRotation(_bones[b]->position(), _bones[b]->rotation());
    _bodyRefs.emplace_back(rb);
  }
  MakeJoints();
  ApplyMode();
  // Springs are set by joint id, so this has to follow MakeJoints().
  ApplyMuscles();
  body->SetActive(true);
}

void Ragdoll::FindOrMakeBones() {
  // A height of 1.8 with leg parts of 0.45 each puts the hip at 0.9 and leaves 0.9 above it:
  // pelvis 0.15, spine 0.45, and the head's pivot at 1.5. The floor of 0.3 keeps a trunk when the
  // legs take up the whole height.
  const float hip = _upperLegLength + _lowerLegLength;
  const float upper = std::max(_height - hip, 0.3f);  // pelvis 1/6, spine 1/2, head 1/3
  const float pelvis = upper / 6, spine = upper / 2;
  // Offsets from the parent bone, used only for bones made here; a bone that is found keeps its
  // own pose.
  const Vec3 local[kBoneCount] = {{0, hip, 0},
                                  {0, pelvis, 0},
                                  {0, spine, 0},
                                  {-_shoulderWidth / 2, spine * 0.92f, 0},
                                  {0, -_upperArmLength, 0},
                                  {_shoulderWidth / 2, spine * 0.92f, 0},
                                  {0, -_upperArmLength, 0},
                                  {-_hipWidth / 2, 0, 0},
                                  {0, -_upperLegLength, 0},
                                  {_hipWidth / 2, 0, 0},
                                  {0, -_upperLegLength, 0}};
  Transform* root = transform();
  const Transform* body = root->Find(kBodyName);
  for (int b = 0; b < kBoneCount; ++b) {
    Transform* t = FindBelow(root, kNames[b], body);
    if (!t) {
      // The parent's entry is already filled, because parents have lower indices.
      Transform* parent = kParent[b] < 0 ? root : _bones[kParent[b]].get();
      t = GameObject::Create(kNames[b], parent)->transform();
      t->SetLocalPosition(local[b]);
    }
    _bones[b] = t;
  }
}

GameObject* Ragdoll::MakePart(Bone b, GameObject* body) {
  GameObject* part = GameObject::Create(kNames[b], body->transform());
  part->layer = body->layer;
  // Must match the trunk length in FindOrMakeBones(), or the shapes no longer fit the bones.
  const float upper = std::max(_height - _upperLegLength - _lowerLegLength, 0.3f);
  const auto limb = [&](float length, float radius) {
    auto* c = part->AddComponent<CapsuleCollider>();
    c->SetRadius(radius);
    c->SetHeight(length);
    // Limbs hang from their pivot: a length of 0.3 is centred at -0.15 and reaches from 0 down to
    // -0.3. The trunk and head shapes below rise from theirs instead.
    c->SetCenter(Vec3(0, -length / 2, 0));
  };
  switch (b) {
    case kPelvis: {
      auto* c = part->AddComponent<BoxCollider>();
      c->SetSize(Vec3(_hipWidth + 0.08f, upper / 6, 0.2f));
      c->SetCenter(Vec3(0, upper / 12, 0));
      break;
    }
    case kSpine: {
      auto* c = part->AddComponent<BoxCollider>();
      c->SetSize(Vec3(_shoulderWidth * 0.7f, upper / 2, 0.22f));
      c->SetCenter(Vec3(0, upper / 4, 0));
      break;
    }
    case kHead: {
      auto* c = part->AddComponent<SphereCollider>();
      // The sphere rests on the head's pivot: with 0.9 above the hip, the radius is about 0.129
      // and the top about 0.257 up, within the head's share of 0.3.
      c->SetRadius(upper / 7);
      c->SetCenter(Vec3(0, upper / 7, 0));
      break;
    }
    case kUpperArmL:
    case kUpperArmR: limb(_upperArmLength, 0.05f); break;
    case kLowerArmL:
    case kLowerArmR: limb(_lowerArmLength, 0.045f); break;
    case kUpperLegL:
    case kUpperLegR: limb(_upperLegLength, 0.075f); break;
    case kLowerLegL:
    case kLowerLegR: limb(_lowerLegLength, 0.06f); break;
    default: break;
  }
  return part;
}

void Ragdoll::MakeJoints() {
  PhysicsServer& w = PhysicsServer::Get();
  for (int id : _joints) w.DestroyJoint(id);
  _joints.clear();
  // Starts after the pelvis, which has no parent, so _joints[i] belongs to bone i + 1.
  for (int b = 1; b < kBoneCount; ++b) {
    Rigidbody* parent = _bodyRefs[static_cast<size_t>(kParent[b])].get();
    Rigidbody* child = _bodyRefs[static_cast<size_t>(b)].get();
    // The joint sits at the child's pivot, its frame along the child's axes in the build pose.
    Transform* pt = parent->transform();
    Transform* ct = child->transform();
    JointDesc d;
    // Only the parent's side is worked out. anchorB and frameB keep their zero and identity
    // defaults, which already mean the child's own pivot and axes.
    d.anchorA = pt->InverseTransformPoint(ct->position());
    // The child's rotation as the parent sees it, so the build pose is the zero angle for limits
    // and springs.
    d.frameA = glm::normalize(glm::inverse(pt->rotation()) * ct->rotation());
    const Limits l = LimitsOf(static_cast<Bone>(b));
    d.angularLower = l.lower;
    d.angularUpper = l.upper;
    _joints.push_back(w.CreateJoint(*parent, *child, d));
  }
}

void Ragdoll::SnapBodiesToBones() {
  // The size test lets this run before Build() has filled _bodyRefs; a lost body or bone is passed
  // over.
  for (int b = 0; b < kBoneCount; ++b)
    if (Rigidbody* rb = _bodyRefs.size() > static_cast<size_t>(b) ? _bodyRefs[static_cast<size_t>(b)].get() : nullptr)
      if (Transform* t = _bones[b].get()) rb->transform()->SetPositionAndRotation(t->position(), t->rotation());
}

void Ragdoll::ApplyMode() {
  const bool kinematic = mode() == Mode::Kinematic;
  for (auto& r : _bodyRefs)
    if (Rigidbody* rb = r.get()) {
      rb->SetKinematic(kinematic);
      if (!kinematic) {
        // Bodies that start to move freely do so from rest, not with speed left from before.
        rb->SetVelocity(Vec3(0));
        rb->SetAngularVelocity(Vec3(0));
      }
    }
}

void Ragdoll::ApplyMuscles() {
  // The weight applies only to the dead: at 0.1, a spring of 200 drops to 20, and the damper
  // shrinks alike.
  const float weight = _dead ? _deadMuscleWeight : 1.0f;
  if (PhysicsServer* w = PhysicsServer::IfAttached())
    for (int id : _joints) w->SetJointSpring(id, _muscleSpring * weight, _muscleDamper * weight);
}

void Ragdoll::SetBodyActive(bool on) {
  if (_bodyActive == on) return;
  _bodyActive = on;
  // Stillness counted before the switch must not send the bodies to sleep early.
  _stillFor = 0;
  // The bodies start from the pose the character shows now.
  if (on) SnapBodiesToBones();
  for (auto& r : _bodyRefs)
    if (Rigidbody* rb = r.get()) rb->SetSimulated(on);
  // Velocities are cleared only after the bodies are simulated again. Switching off needs no mode,
  // as the next switch on applies it.
  if (on) ApplyMode();
}

void Ragdoll::SetMode(Mode m) {
  if (mode() == m) return;
  _mode = static_cast<int>(m);
  // The bodies may have drifted from the bones, so they are put back at once rather than at the
  // next FixedUpdate(). The other way needs no snap, since kinematic bodies that are on already
  // follow the bones.
  if (m == Mode::Kinematic) SnapBodiesToBones();
  ApplyMode();
}

void Ragdoll::SetState(State s) {
  // FixedUpdate() reads this flag too, to decide whether the bodies may settle.
  _dead = s == State::Dead;
  ApplyMuscles();
}

void Ragdoll::SetDeadMuscleWeight(float w) {
  _deadMuscleWeight = std::clamp(w, 0.0f, 1.0f);
  ApplyMuscles();
}

void Ragdoll::FixedUpdate() {
  if (!_bodyActive) return;
  if (mode() == Mode::Kinematic)
    SnapBodiesToBones();
  else if (_dead)
    Settle();
}

// A limp body that has lain still for a moment goes to sleep, so it costs nothing more until
// something hits it.
void Ragdoll::Settle() {
  bool still = true;
  for (auto& r : _bodyRefs)
    if (Rigidbody* rb = r.get()) {
      // One sleeping body ends the check for this step and leaves _stillFor as it is.
      if (rb->IsSleeping()) return;
      const Vec3 v = rb->velocity(), w = rb->angularVelocity();
      // Squared lengths are compared to avoid square roots, and every body has to be slow in the
      // same step.
      still = still && glm::dot(v, v) < kStillSpeed * kStillSpeed && glm::dot(w, w) < kStillTurn * kStillTurn;
    }
  // A single moving body starts the count again from 0. At 0.02 s a step, half a second of rest
  // takes about 25 steps.
  _stillFor = still ? _stillFor + Time::fixedDeltaTime : 0;
  if (_stillFor < kSettleSeconds) return;
  for (auto& r : _bodyRefs)
    if (Rigidbody* rb = r.get()) rb->Sleep();
}

void Ragdoll::SetHandTarget(Hand h, const Vec3& point) {
  _reach[h].set = true;
  _reach[h].point = point;
  // Reach() copies the object's position over the point, so an old object would undo the new
  // target.
  _reach[h].object.Reset();
}

void Ragdoll::SetHandTarget(Hand h, GameObject* target) {
  _reach[h].set = target != nullptr;
  _reach[h].object = target;
}

// The weight survives, so the next target is reached for with the same strength.
void Ragdoll::ClearHandTarget(Hand h) { _reach[h] = ReachTarget{0, Vec3(0), nullptr, _reach[h].weight}; }
void Ragdoll::SetHandWeight(Hand h, float weight) { _reach[h].weight = std::clamp(weight, 0.0f, 1.0f); }

Vec3 Ragdoll::handPosition(Hand h) const {
  // There is no hand bone: the hand is the lower arm's far end, _lowerArmLength down its local Y.
  // Without the bone the result is the world origin.
  Transform* lower = _bones[h == kLeftHand ? kLowerArmL : kLowerArmR].get();
  return lower ? lower->TransformPoint(Vec3(0, -_lowerArmLength, 0)) : Vec3(0);
}

// Two-bone reach: the elbow stays in the plane it bends in now, the hand goes to the target.
void Ragdoll::Reach(Hand h) {
  ReachTarget& r = _reach[h];
  // Followed anew on each call; if the object is gone, the last point stays the target.
  if (r.object) r.point = r.object->transform()->position();
  if (!r.set || r.weight <= 0) return;
  Transform* upper = _bones[h == kLeftHand ? kUpperArmL : kUpperArmR].get();
  Transform* lower = _bones[h == kLeftHand ? kLowerArmL : kLowerArmR].get();
  if (!upper || !lower) return;
  const Vec3 s = upper->position(), e = lower->position(), hand = handPosition(h);
  const float a = glm::length(e - s), b = glm::length(hand - e);
  // A segment of almost no length has no direction to normalise.
  if (a < 1e-4f || b < 1e-4f) return;
  // The weight blends positions, not angles: 0.5 aims halfway between where the hand is now and
  // the target.
  Vec3 goal = glm::mix(hand, r.point, r.weight);
  Vec3 dir = goal - s;
  // Shoulder, elbow and hand must form a triangle. Arm parts of 0.3 and 0.25 allow 0.051 to 0.549,
  // so a target 1 away is answered with an almost straight arm pointing at it.
  const float d = std::clamp(glm::length(dir), std::abs(a - b) + 1e-3f, a + b - 1e-3f);
  // A goal right on the shoulder gives no direction, so the upper arm's own downward axis stands
  // in.
  dir = glm::length(dir) > 1e-5f ? glm::normalize(dir) : -upper->up();
  goal = s + dir * d;
  // What is left of the elbow's offset at right angles to the new direction. It is near zero for
  // an arm already in line with the goal, and the elbow then bends towards the character's back.
  Vec3 bend = (e - s) - dir * glm::dot(e - s, dir);
  if (glm::length(bend) < 1e-4f) bend = -transform()->forward();
  bend = glm::normalize(bend - dir * glm::dot(bend, dir));
  // Law of cosines for the angle at the shoulder. With a, b and d all 0.3 it gives 0.5, or 60
  // degrees, so the elbow lies 0.15 along dir and about 0.26 along bend.
  const float cosA = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
  const Vec3 elbow = s + a * (cosA * dir + std::sqrt(1 - cosA * cosA) * bend);
  upper->SetRotation(
      glm::normalize(glm::rotation(glm::normalize(e - s), glm::normalize(elbow - s)) * upper->rotation()));
  // Turning the upper arm has carried the lower arm along, so elbow and hand are read again before
  // the lower arm is aimed at the goal.
  const Vec3 e2 = lower->position(), h2 = handPosition(h);
  lower->SetRotation(
      glm::normalize(glm::rotation(glm::normalize(h2 - e2), glm::normalize(goal - e2)) * lower->rotation()));
}

void Ragdoll::LateUpdate() {
  // While simulated bodies drive the bones, reaching would be overwritten by the copy below, so it
  // is left out.
  if (mode() == Mode::Kinematic || !_bodyActive) {
    Reach(kLeftHand);
    Reach(kRightHand);
  }
  if (!_bodyActive || mode() != Mode::Active) return;
  // Parents first, so each bone lands where its body is.
  for (int b = 0; b < kBoneCount; ++b) {
    Rigidbody* rb = _bodyRefs.size() > static_cast<size_t>(b) ? _bodyRefs[static_cast<size_t>(b)].get() : nullptr;
    // A bone whose body is lost keeps its own pose, moved only by its parents.
    if (Transform* t = _bones[b].get(); t && rb)
      t->SetPositionAndRotation(rb->transform()->position(), rb->transform()->rotation());
  }
}

ENG_REGISTER_COMPONENT(Ragdoll);

}  // namespace eng
