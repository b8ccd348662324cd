/*
 * Builds game objects and keeps their effective activity in step with their own flag, their
 * parents and their state. Changes go through RefreshActive, which tells the World to activate or
 * disable the components and then descends into the children. Attaching a component or switching
 * one on or off joins the same path, but reaches the World only while the object is active.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace eng {

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* g = CreateSuspended(std::move(name));
  g->_suspended = false;
  if (parent)
    g->_transform->SetParent(parent, false);
  else
    g->RefreshActive();
  return g;
}

// The object stays inactive while _suspended is set, so components can be attached without being
// activated. Create clears the flag straight away; other callers must clear it and refresh
// themselves.
GameObject* GameObject::CreateSuspended(std::string name) {
  auto* g = new GameObject();
  g->_suspended = true;
  g->name = std::move(name);
  auto t = std::make_unique<Transform>();
  g->_transform = t.get();
  t->_gameObject = g;
  t->_type = &TypeInfoOf<Transform>();
  // Pushed directly, not through Attach, so the Transform is always the first component.
  g->_components.push_back(std::move(t));
  World::Get().AddObject(g);
  return g;
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool on) {
  if (_activeSelf == on) return;
  _activeSelf = on;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const Transform* p = _transform->parent();
  const bool now =
      _activeSelf && !_isTemplate && !_suspended && !_destroying && (!p || p->gameObject()->_activeInHierarchy);
  // No change here means none below, so the walk stops: a child switched off by its own flag stays
  // off when its parent goes on, and its subtree is left alone.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  World& w = World::Get();
  // Components may change the hierarchy from their hooks; walk by handle and re-check.
  if (now) {
    // Goes by index because a hook may add components, and stops if a hook switches the object off
    // again.
    for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) w.Activate(_components[i].get());
  } else {
    // Only components whose OnEnable has run are disabled, which keeps the two hooks paired.
    for (size_t i = 0; i < _components.size(); ++i)
      if (_components[i]->_enabledCalled) w.Disable(_components[i].get());
  }
  // The children are snapshotted onto one shared stack (hooks may change the hierarchy, and
  // nested refreshes push above this one), so switching an object on or off allocates nothing
  // once the stack has grown.
  static std::vector<Ref<Transform>> snapshot;
  const size_t from = snapshot.size();
  snapshot.insert(snapshot.end(), _transform->children().begin(), _transform->children().end());
  const size_t to = snapshot.size();
  // Uses indices, since a nested refresh may grow and move the vector. A handle is null if its
  // child was destroyed meanwhile.
  for (size_t i = from; i < to; ++i)
    if (Transform* k = snapshot[i].get()) k->gameObject()->RefreshActive();
  // Drops just this call's entries; those of outer refreshes lie below from.
  snapshot.resize(from);
}

void GameObject::Attach(std::unique_ptr<Component> c, const TypeInfo* type) {
  Component* raw = c.get();
  raw->_gameObject = this;
  raw->_type = type;
  raw->_hooks = type->hooks;
  _components.push_back(std::move(c));
  // Last, because activation may run the component's hooks, which need its owner and type in
  // place.
  if (_activeInHierarchy) World::Get().Activate(raw);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  auto c = type.make();
  Component* raw = c.get();
  Attach(std::move(c), &type);
  return raw;
}

// --- Component ---------------------------------------------------------------------------------

Component::~Component() = default;

// This and the accessors below need an attached component, as _gameObject is null until then.
Transform* Component::transform() const { return _gameObject->transform(); }
const std::string& Component::tag() const { return _gameObject->tag; }
bool Component::CompareTag(const std::string& t) const { return _gameObject->tag == t; }
bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (_enabled == on) return;
  _enabled = on;
  // On an inactive object only the flag changes; RefreshActive hands the component to the World
  // when the object becomes active.
  if (!_gameObject->activeInHierarchy() || _destroying) return;
  World& w = World::Get();
  if (on)
    w.Activate(this);
  else if (_enabledCalled)
    w.Disable(this);
}

}  // namespace eng
