#pragma once
// The component that runs a tree file on its object.
//
//   {"type": "BehaviorTree", "tree": "AI/Tourist", "startWhenEnabled": false, "restartWhenComplete": true,
//    "objectVariables": [{"name": "tlGate", "object": "Park/Gate"}]}
//
// The tree's tasks are made when the component wakes (or at the first SetVariable, whichever comes
// first). A run starts when the component is enabled and the behaviour is wanted (startWhenEnabled,
// or EnableBehavior()); the tree then ticks once per frame in LateUpdate, after every component's
// Update, so variables that game code sets in Update are read the same frame. When the root answers
// Success or Failure the tree restarts at the next tick (every task that ran is reset first) or,
// without restartWhenComplete, stops. Disabling the behaviour or the component (or deactivating the
// object) ends the running tasks and the run; variables keep their values through all of this.
// A tick allocates nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bt/Task.h"
#include "platform/bt/Variable.h"
#include "platform/core/Component.h"

namespace eng {

namespace bt {
class TreeAsset;
// A tree file's resource path; checked when a scene or template is read.
struct TreePath {
  std::string path;
  bool operator==(const TreePath&) const = default;
};
}  // namespace bt

class BehaviorTree : public Component {
 public:
  // An object variable given from the scene (the tree file cannot name scene objects).
  struct ObjectVariable {
    std::string name;
    Ref<GameObject> object;
    template <class F>
    static void Reflect(F& f) {
      f.Add("name", &ObjectVariable::name).Add("object", &ObjectVariable::object);
    }
  };
  template <class F>
  static void Reflect(F& f) {
    f.Add("tree", &BehaviorTree::tree)
        .Add("startWhenEnabled", &BehaviorTree::startWhenEnabled)
        .Add("restartWhenComplete", &BehaviorTree::restartWhenComplete)
        .Add("objectVariables", &BehaviorTree::objectVariables);
  }

  bt::TreePath tree;
  bool startWhenEnabled = true;
  bool restartWhenComplete = true;
  std::vector<ObjectVariable> objectVariables;

  ~BehaviorTree() override;

  // Starts a run (enabling the component if it is off); nothing when one is under way.
  void EnableBehavior();
  // Ends the run: running tasks end, the tree waits for EnableBehavior.
  void DisableBehavior();
  bool isRunning() const { return _running; }
  bool hasTree() const { return _root != nullptr; }
  bt::Status status() const { return _status; }  // the root's last answer
  // One tick now (the engine calls it every frame).
  void Tick();

  // Variables, by name or by the index FindVariable gives (-1: not declared; the tree is made when
  // the component wakes, so ask from Start on). A write to an
  // undeclared name or of the wrong kind changes nothing, answers false and is logged once.
  int FindVariable(std::string_view name) const;
  bool HasVariable(std::string_view name) const { return FindVariable(name) >= 0; }
  bool SetVariable(std::string_view name, float v) { return Write(name, v); }
  bool SetVariable(std::string_view name, double v) { return Write(name, static_cast<float>(v)); }
  bool SetVariable(std::string_view name, int v) { return Write(name, v); }
  bool SetVariable(std::string_view name, bool v) { return Write(name, v); }
  bool SetVariable(std::string_view name, const Vec3& v) { return Write(name, v); }
  bool SetVariable(std::string_view name, GameObject* v) { return Write(name, v); }
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  bool SetVariable(std::string_view name, E v) {
    return Write(name, v);
  }
  template <class T>
  bool SetVariable(int index, const T& v) {
    return WriteAt(index, v, {});
  }
  // The variable's value, or T's default when it is not declared or of another kind.
  template <class T>
  T GetVariable(std::string_view name) const {
    const bt::Variable* var = At(FindVariable(name));
    return var && bt::KindMatches<T>(var->kind, var->enumType) ? bt::VarTraits<T>::Get(var->value) : T{};
  }
  const std::vector<bt::Variable>& variables() const { return _variables; }

  // Tasks, for tests and tools: by the node's name, or the first of a type.
  bt::Task* FindTask(std::string_view name) const;
  template <class T>
  T* FindTask() const {
    for (auto& t : _tasks)
      if (auto* hit = dynamic_cast<T*>(t.get())) return hit;
    return nullptr;
  }
  size_t taskCount() const { return _tasks.size(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void EnsureMade();
  void BeginRun();
  void EndRun();
  void RestartTasks();
  const bt::Variable* At(int index) const;
  template <class T>
  bool Write(std::string_view name, const T& v) {
    EnsureMade();
    return WriteAt(FindVariable(name), v, name);
  }
  template <class T>
  bool WriteAt(int index, const T& v, std::string_view name) {
    EnsureMade();
    if (index >= 0 && index < static_cast<int>(_variables.size())) {
      bt::Variable& var = _variables[static_cast<size_t>(index)];
      if (bt::KindMatches<T>(var.kind, var.enumType)) {
        bt::VarTraits<T>::Set(var.value, v);
        return true;
      }
    }
    RefuseWrite(index, name, bt::KindName(bt::VarTraits<T>::kind));
    return false;
  }
  void RefuseWrite(int index, std::string_view name, const char* kind);

  std::shared_ptr<const bt::TreeAsset> _asset;
  std::vector<std::unique_ptr<bt::Task>> _tasks;  // root first
  std::vector<bt::Variable> _variables;
  std::vector<std::string> _refused;  // names already logged
  bt::Task* _root = nullptr;
  bt::Status _status = bt::Status::Running;
  bool _made = false;
  bool _wanted = false;       // the behaviour should run while the component is on
  bool _running = false;      // a run is under way
  bool _restartNext = false;  // the root finished; start again at the next tick
  bool _awakeDue = false;     // the last run completed: wake the tasks before the next
  bool _ticking = false;
  bool _disableAfterTick = false;
};

}  // namespace eng
