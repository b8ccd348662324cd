/*
 * Plays an AnimatorController's state machines and writes the resulting pose to child transforms.
 * Setters store parameters in _values; each Step then lets every layer take a transition, advances
 * its clocks and finally poses all layers. _values and _layers run parallel to the controller's
 * parameters and layers, so they are rebuilt together whenever the controller changes. Bones are
 * looked up on first use and their rest pose is remembered, because clips yield offsets from rest.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace eng {

ENG_REGISTER_COMPONENT(Animator);

void Animator::Awake() {
  if (!controller.empty() && !_ctrl) SetController(controller);
}

void Animator::OnEnable() {
  // Picks up a path assigned after Awake. An existing controller is kept, so its parameters and
  // playing states survive being disabled and enabled.
  if (!controller.empty() && !_ctrl) SetController(controller);
}

void Animator::SetController(const std::string& resourcePath) {
  controller = resourcePath;
  SetController(AnimatorController::Load(resourcePath));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  _ctrl = std::move(c);
  // Bound bones are not cleared here: their rest poses were taken before any posing and could not
  // be read again from posed transforms.
  _values.clear();
  _layers.clear();
  if (!_ctrl) return;
  for (auto& p : _ctrl->parameters) _values.push_back(p.defaultValue);
  for (auto& l : _ctrl->layers) {
    LayerState ls;
    ls.state = l.defaultState;
    _layers.push_back(ls);
  }
}

// --- parameters ---------------------------------------------------------------------------------

float& Animator::Value(const std::string& name, ParamType type) {
  // The returned reference points into _values, so it must not be kept across SetController.
  if (_ctrl) {
    const int i = _ctrl->FindParameter(name);
    if (i >= 0) return _values[static_cast<size_t>(i)];
  }
  _unused = 0;  // an unknown parameter is ignored, as a controller-less animator ignores all
  return _unused;
}

const float* Animator::Find(const std::string& name) const {
  if (!_ctrl) return nullptr;
  const int i = _ctrl->FindParameter(name);
  return i >= 0 ? &_values[static_cast<size_t>(i)] : nullptr;
}

void Animator::SetFloat(const std::string& n, float v) { Value(n, ParamType::Float) = v; }
void Animator::SetInteger(const std::string& n, int v) { Value(n, ParamType::Int) = static_cast<float>(v); }
void Animator::SetBool(const std::string& n, bool v) { Value(n, ParamType::Bool) = v ? 1.0f : 0.0f; }
// The trigger stays set until a transition that tests it fires or ResetTrigger clears it.
void Animator::SetTrigger(const std::string& n) { Value(n, ParamType::Trigger) = 1; }
void Animator::ResetTrigger(const std::string& n) { Value(n, ParamType::Trigger) = 0; }
float Animator::GetFloat(const std::string& n) const {
  const float* v = Find(n);
  return v ? *v : 0;
}
int Animator::GetInteger(const std::string& n) const {
  const float* v = Find(n);
  // Every parameter is stored as a float; rounding rather than truncating reads 2.9999 as 3.
  return v ? static_cast<int>(std::lround(*v)) : 0;
}
bool Animator::GetBool(const std::string& n) const {
  const float* v = Find(n);
  return v && *v != 0;
}
bool Animator::HasParameter(const std::string& n) const { return Find(n) != nullptr; }

// --- state machine ------------------------------------------------------------------------------

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (!_ctrl || layer < 0 || layer >= static_cast<int>(_layers.size())) return;
  const int s = _ctrl->layers[static_cast<size_t>(layer)].FindState(state);
  if (s < 0) return;
  LayerState& ls = _layers[static_cast<size_t>(layer)];
  ls.state = s;
  ls.time = std::max(0.0f, normalizedTime);
  // Play cuts straight to the state: a running blend is dropped and the new state has full weight.
  ls.previous = -1;
  ls.blend = 1;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!_ctrl || layer < 0 || layer >= static_cast<int>(_layers.size())) return info;
  const LayerState& ls = _layers[static_cast<size_t>(layer)];
  const auto& st = _ctrl->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
  info.name = st.name;
  info.normalizedTime = ls.time;
  info.length = st.length;
  info.loop = st.loop;
  return info;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(_layers.size()) && _layers[static_cast<size_t>(layer)].previous >= 0;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t, const LayerState& ls) const {
  // Times count cycles, and a looping state's time grows past 1, so an exit time of 2.5 waits two
  // and a half loops. A negative exit time means no wait.
  if (t.exitTime >= 0 && ls.time < t.exitTime) return false;
  for (auto& c : t.conditions) {
    const float v = _values[static_cast<size_t>(c.parameter)];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      case ConditionMode::Greater: ok = v > c.value; break;
      case ConditionMode::Less: ok = v < c.value; break;
      // The tolerance absorbs float error, so 0.30001 equals 0.3.
      case ConditionMode::Equals: ok = std::fabs(v - c.value) < 1e-4f; break;
      case ConditionMode::NotEqual: ok = std::fabs(v - c.value) >= 1e-4f; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(const AnimatorController::Transition& t) {
  // Runs only for a transition that fires, so a trigger whose other conditions fail stays set for
  // later steps.
  for (auto& c : t.conditions)
    if (_ctrl->parameters[static_cast<size_t>(c.parameter)].type == ParamType::Trigger)
      _values[static_cast<size_t>(c.parameter)] = 0;
}

void Animator::Evaluate(const AnimatorController::Layer& layer, LayerState& ls) {
  // Transitions from any state come first; they never restart the state already playing.
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& t : layer.transitions) {
      const bool any = t.from < 0;
      // Pass 0 handles transitions from any state, pass 1 those from the current one. The first
      // match in list order wins, and a layer takes at most one per call.
      if ((pass == 0) != any) continue;
      if (!any && t.from != ls.state) continue;
      if (any && t.to == ls.state) continue;
      if (!ConditionsHold(t, ls)) continue;
      ConsumeTriggers(t);
      // If a blend is still running, its older state is forgotten and the current state becomes
      // the one blended from.
      ls.previous = t.duration > 0 ? ls.state : -1;
      ls.previousTime = ls.time;
      ls.state = t.to;
      ls.time = 0;
      ls.blend = t.duration > 0 ? 0 : 1;
      // The rate is per second: a duration of 0.25 gives 4, so a step of 0.05 adds 0.2 to the
      // blend.
      ls.blendRate = t.duration > 0 ? 1 / t.duration : 0;
      return;
    }
  }
}

float Animator::StateSpeed(const AnimatorController::State& s) const {
  float v = s.speed * speed;
  // The parameter multiplies the authored speeds, so a value of 0 freezes the state.
  if (s.speedParameter >= 0) v *= _values[static_cast<size_t>(s.speedParameter)];
  return v;
}

void Animator::Advance(const AnimatorController::Layer& layer, LayerState& ls, float dt) {
  const auto& st = layer.states[static_cast<size_t>(ls.state)];
  // Seconds become cycles: a step of 0.5 in a state of length 2 at speed 1 adds 0.25. The length
  // must not be zero.
  ls.time += dt * StateSpeed(st) / st.length;
  if (!st.loop) ls.time = std::min(ls.time, 1.0f);
  if (ls.previous >= 0) {
    const auto& prev = layer.states[static_cast<size_t>(ls.previous)];
    // The outgoing state keeps playing while it fades.
    ls.previousTime += dt * StateSpeed(prev) / prev.length;
    if (!prev.loop) ls.previousTime = std::min(ls.previousTime, 1.0f);
    ls.blend += dt * ls.blendRate;
    if (ls.blend >= 1) {
      ls.blend = 1;
      ls.previous = -1;
    }
  }
}

void Animator::Step(float dt) {
  if (!_ctrl) return;
  for (size_t i = 0; i < _layers.size(); ++i) {
    // Evaluating first means exit times are tested against the time reached in the previous step,
    // and a state just entered already advances by dt.
    Evaluate(_ctrl->layers[i], _layers[i]);
    Advance(_ctrl->layers[i], _layers[i], dt);
  }
  Pose();
}

void Animator::LateUpdate() { Step(Time::deltaTime); }

// --- posing ---------------------------------------------------------------------------------------

Transform* Animator::FindDeep(Transform* root, const std::string& name) {
  // Depth-first search in child order: the first match wins, and the root itself is not tested.
  for (Transform* c : root->children()) {
    if (c->gameObject()->name == name) return c;
    if (Transform* t = FindDeep(c, name)) return t;
  }
  return nullptr;
}

void Animator::BindBones() {
  if (!_bones.empty()) return;
  constexpr size_t kPropRoom = 4;
  _bones.reserve(kBoneCount - 1 + kPropRoom);
  _propNames.reserve(kPropRoom);
  // Slots 0 to 5 are the body parts in enum order. Props follow in the order of _propNames, so
  // prop i sits at 6 + i. A part that is not found keeps an empty slot.
  _bones.resize(kBoneCount - 1);
  for (int b = 0; b < kBoneCount - 1; ++b) {
    if (Transform* t = FindDeep(transform(), BoneName(static_cast<Bone>(b))))
      _bones[static_cast<size_t>(b)] = {t, t->localPosition(), t->localRotation()};
  }
}

Animator::BoneSlot* Animator::Slot(Bone bone, const std::string& prop) {
  if (_bones.empty()) BindBones();
  if (bone != Bone::Prop) return &_bones[static_cast<size_t>(bone)];
  static const std::string kDefaultProp = "Prop";
  const std::string& name = prop.empty() ? kDefaultProp : prop;
  for (size_t i = 0; i < _propNames.size(); ++i)
    if (_propNames[i] == name) return &_bones[kBoneCount - 1 + i];
  Transform* t = FindDeep(transform(), name);
  _propNames.push_back(name);
  // A missing prop is stored as an empty slot too, which keeps both lists in step and saves
  // repeated searches. Adding a slot may move the vector, so use a returned pointer before the
  // next Slot call.
  _bones.push_back(t ? BoneSlot{t, t->localPosition(), t->localRotation()} : BoneSlot{});
  return &_bones.back();
}

static const std::string kNoProp;
static const std::vector<std::string> kDefaultProps{"Prop"};

// A looping time of 2.25 gives phase 0.25; a non-looping state holds its end at 1.
static float Phase(float time, bool loop) { return loop ? time - std::floor(time) : std::min(time, 1.0f); }

void Animator::PoseSlot(BoneSlot* slot, const BoneOffset& o) {
  if (!slot || !slot->transform) return;
  // Offsets are applied to the stored rest pose, not to the current transform, so they don't pile
  // up from step to step.
  slot->transform->SetLocalPosition(slot->restPosition + o.position);
  slot->transform->SetLocalRotation(slot->restRotation * Euler(o.euler));
}

void Animator::Pose() {
  for (size_t li = 0; li < _layers.size(); ++li) {
    const auto& layer = _ctrl->layers[li];
    const LayerState& ls = _layers[li];
    const auto& st = layer.states[static_cast<size_t>(ls.state)];
    eng::Pose now, before;
    SampleClip(st.clip, Phase(ls.time, st.loop), now, st.shape);
    const AnimatorController::State* prev =
        ls.previous >= 0 ? &layer.states[static_cast<size_t>(ls.previous)] : nullptr;
    if (prev) SampleClip(prev->clip, Phase(ls.previousTime, prev->loop), before, prev->shape);
    for (int b = 0; b < kBoneCount; ++b) {
      const Bone bone = static_cast<Bone>(b);
      BoneOffset o = now[static_cast<size_t>(b)];
      if (prev) {
        const BoneOffset& p = before[static_cast<size_t>(b)];
        o.position = glm::mix(p.position, o.position, ls.blend);
        // Angles are mixed one by one: a leg going from -90 to 0 is at -67.5 when blend is 0.25.
        o.euler = glm::mix(p.euler, o.euler, ls.blend);
      }
      const bool used = o.position != Vec3(0) || o.euler != Vec3(0);
      // Upper layers only move what their clip moves; the base layer also returns bones to rest.
      if (li > 0 && !used) continue;
      if (bone != Bone::Prop) {
        // Layers overwrite rather than add, so the last layer that moves a bone decides its pose.
        PoseSlot(Slot(bone, kNoProp), o);
        continue;
      }
      // A state without props of its own keeps posing what the state it blends from moved.
      const std::vector<std::string>* names = !st.props.empty() || !prev ? &st.props : &prev->props;
      if (names->empty()) {
        // With no names given, the child called "Prop" is looked up only when the clip really
        // moves a prop.
        if (!used) continue;
        names = &kDefaultProps;
      }
      // All named props share one offset, each applied to its own rest pose.
      for (const std::string& name : *names) PoseSlot(Slot(bone, name), o);
    }
  }
}

}  // namespace eng
