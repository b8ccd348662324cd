/*
 * Builds a tree's tasks and variables once, then drives them through runs. EnsureMade loads the
 * asset, fills in scene objects and wakes the tasks; BeginRun and EndRun bracket a run, and Tick
 * advances the root. Flags put off work that cannot happen at once: a restart waits for the next
 * tick, and a disable asked for by a task waits until the tick is over.
 */
#include "platform/bt/BehaviorTree.h"

#include <algorithm>

#include "platform/bt/TreeAsset.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"

namespace eng {

template <>
struct FieldTraits<bt::TreePath> : PlainCopy<bt::TreePath> {
  static void Load(bt::TreePath& v, const Json& j, LoadContext& c) {
    if (!j.is_string()) c.Fail("expected a tree path");
    v.path = j.get<std::string>();
    // An empty path passes here; EnsureMade warns about it when the component wakes.
    if (!v.path.empty() && Resources::Find(v.path).empty()) c.Fail("tree '" + v.path + "' does not exist");
  }
};

ENG_REGISTER_COMPONENT(BehaviorTree);

BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::EnsureMade() {
  if (_made) return;
  // Set before the work, so a failed load is not retried and a task that sets a variable in
  // OnAwake does not build the tree again.
  _made = true;
  _wanted = startWhenEnabled;
  if (tree.path.empty()) {
    Log::Warning("BehaviorTree on '{}' names no tree", gameObject() ? gameObject()->name : "?");
    return;
  }
  _asset = bt::TreeAsset::Load(tree.path);
  if (!_asset) return;
  _variables = _asset->variables();
  for (const ObjectVariable& ov : objectVariables) {
    const int i = FindVariable(ov.name);
    // A bad entry is logged and skipped; the others still apply.
    if (i < 0 || _variables[static_cast<size_t>(i)].kind != bt::VarKind::Object) {
      Log::Error("{}: objectVariables names '{}', which the tree does not declare as an object", _asset->file(),
                 ov.name);
      continue;
    }
    _variables[static_cast<size_t>(i)].value.o = ov.object;
  }
  // Bound task fields can point straight into _variables (see Shared::Attach), so the vector must
  // not change size after this.
  _root = _asset->Instantiate(this, _tasks, _variables);
  for (auto& t : _tasks) t->OnAwake();
}

void BehaviorTree::Awake() { EnsureMade(); }

void BehaviorTree::OnEnable() {
  EnsureMade();
  if (_wanted) BeginRun();
}

void BehaviorTree::OnDisable() { EndRun(); }

void BehaviorTree::OnDestroy() { EndRun(); }

void BehaviorTree::EnableBehavior() {
  // Has to come before _wanted is set, since the first call overwrites it with startWhenEnabled.
  EnsureMade();
  _wanted = true;
  if (!enabled()) {
    SetEnabled(true);  // OnEnable begins the run when the object is active
    return;
  }
  if (isActiveAndEnabled()) BeginRun();
}

void BehaviorTree::DisableBehavior() {
  _wanted = false;
  if (_ticking) {
    _disableAfterTick = true;  // a task asked for it: end the run once the tick is over
    return;
  }
  EndRun();
}

void BehaviorTree::BeginRun() {
  if (_running || !_root) return;
  // Tasks may drop what they hold in OnComplete, as MoveTask does with its agent, so they are
  // woken again before another run. The first run skips this because EnsureMade has just woken
  // them.
  if (_awakeDue) {
    for (auto& t : _tasks) t->OnAwake();
    _awakeDue = false;
  }
  RestartTasks();
  _running = true;
  _restartNext = false;
  _status = bt::Status::Running;
}

void BehaviorTree::EndRun() {
  if (!_running) return;
  // Abort comes before OnComplete, so tasks that are ending can still use what OnComplete lets go.
  // The guard above makes a second call harmless, as when OnDestroy follows OnDisable.
  _root->Abort();
  _running = false;
  _restartNext = false;
  for (auto& t : _tasks) t->OnComplete();
  _awakeDue = true;
}

// Every task that ran since the last start is reset and counts as never entered.
void BehaviorTree::RestartTasks() {
  for (auto& t : _tasks) {
    if (t->_entered) t->OnReset();
    t->_entered = false;
  }
}

void BehaviorTree::LateUpdate() { Tick(); }

void BehaviorTree::Tick() {
  if (!_running) return;
  if (_restartNext) {
    RestartTasks();
    _restartNext = false;
  }
  _ticking = true;
  _status = _root->Tick();
  _ticking = false;
  // Checked before the status, so a disable wins over a restart when the root finishes in the same
  // tick.
  if (_disableAfterTick) {
    _disableAfterTick = false;
    EndRun();
    return;
  }
  if (_status == bt::Status::Running) return;
  if (restartWhenComplete) {
    // The run stays open across a restart: tasks get OnReset at the next tick, but neither
    // OnComplete nor OnAwake. Waiting a tick also keeps a tree that finishes at once from looping
    // within one frame.
    _restartNext = true;
    return;
  }
  // The root has already finished, so there is nothing to abort, unlike in EndRun.
  _running = false;
  for (auto& t : _tasks) t->OnComplete();
  _awakeDue = true;
}

int BehaviorTree::FindVariable(std::string_view name) const {
  for (size_t i = 0; i < _variables.size(); ++i)
    if (_variables[i].name == name) return static_cast<int>(i);
  return -1;
}

const bt::Variable* BehaviorTree::At(int index) const {
  return index >= 0 && index < static_cast<int>(_variables.size()) ? &_variables[static_cast<size_t>(index)] : nullptr;
}

// Logs each refused variable once. A declared variable is keyed by its name even when written by
// index, so both ways share one warning; an unknown index 7 is keyed as "#7".
void BehaviorTree::RefuseWrite(int index, std::string_view name, const char* kind) {
  const bt::Variable* var = At(index);
  std::string key;
  if (var)
    key = var->name;
  else if (!name.empty())
    key = name;
  else
    key = '#', key += std::to_string(index);
  if (std::find(_refused.begin(), _refused.end(), key) != _refused.end()) return;
  _refused.push_back(key);
  const std::string who = gameObject() ? gameObject()->name : "?";
  if (!_root)
    Log::Warning("BehaviorTree on '{}' has no tree: variable '{}' not set", who, key);
  else if (!var)
    Log::Warning("{} on '{}': variable '{}' is not declared", _asset->file(), who, key);
  else
    Log::Warning("{} on '{}': variable '{}' is {}, not {}", _asset->file(), who, key, var->kindName(), kind);
}

bt::Task* BehaviorTree::FindTask(std::string_view name) const {
  for (auto& t : _tasks)
    if (t->name() == name) return t.get();
  return nullptr;
}

}  // namespace eng
