#pragma once
// Plays an AnimatorController on an object: parameters drive the transitions of each layer's state
// machine, and the current state's procedural clip poses the object's named children every frame
// (after LateUpdate of the components before it). Root motion is never applied: the clips only
// move children.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace eng {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // cycles played: 2.25 is a quarter into the third loop
  float length = 0;
  bool loop = true;
  bool IsName(const std::string& state) const { return name == state; }
};

class Animator : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("controller", &Animator::controller)
        .Add("speed", &Animator::speed)
        .Add("applyRootMotion", &Animator::applyRootMotion);
  }

  std::string controller;  // resource path of the controller file
  float speed = 1;
  bool applyRootMotion = false;

  void SetController(const std::string& resourcePath);
  void SetController(std::shared_ptr<const AnimatorController> c);
  bool HasController() const { return _ctrl != nullptr; }
  const AnimatorController* runtimeController() const { return _ctrl.get(); }

  void SetFloat(const std::string& name, float v);
  void SetInteger(const std::string& name, int v);
  void SetBool(const std::string& name, bool v);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  bool GetBool(const std::string& name) const;
  bool HasParameter(const std::string& name) const;

  // Starts `state` on `layer` at `normalizedTime` of its cycle (0.5: half way), at once.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // Moves the machine on by `dt` seconds of animation time and poses the children.
  void Step(float dt);
  // Finds the character's bones now (the first pose does otherwise), with room for a few props,
  // so a character made ahead of time poses without allocating.
  void BindBones();

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct LayerState {
    int state = 0;
    float time = 0;  // normalized
    int previous = -1;
    float previousTime = 0;
    float blend = 1;  // weight of `state`; below 1 while a transition runs
    float blendRate = 0;
  };
  struct BoneSlot {
    Ref<Transform> transform;
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
  };
  float& Value(const std::string& name, ParamType type);
  const float* Find(const std::string& name) const;
  bool ConditionsHold(const AnimatorController::Transition& t, const LayerState& ls) const;
  void ConsumeTriggers(const AnimatorController::Transition& t);
  void Evaluate(const AnimatorController::Layer& layer, LayerState& ls);
  float StateSpeed(const AnimatorController::State& s) const;
  void Advance(const AnimatorController::Layer& layer, LayerState& ls, float dt);
  void Pose();
  BoneSlot* Slot(Bone bone, const std::string& prop);
  static void PoseSlot(BoneSlot* slot, const BoneOffset& o);
  static Transform* FindDeep(Transform* root, const std::string& name);

  std::shared_ptr<const AnimatorController> _ctrl;
  std::vector<float> _values;
  std::vector<LayerState> _layers;
  std::vector<BoneSlot> _bones;  // kBoneCount character bones, then props by name
  std::vector<std::string> _propNames;
  float _unused = 0;
};

}  // namespace eng
