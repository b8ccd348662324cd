/*
 * Holds one node of a scene tree together with the components it owns, and answers typed searches
 * over them. Component lookups read this object's own list; the child and parent searches walk the
 * links of `_transform` and repeat that lookup on the objects they visit. These searches pass over
 * components marked `_destroying`, while `components()` hands out the list unfiltered. The
 * constructor is private, so creation goes through the static functions or the friends named in
 * the class.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace eng {

// A scene object: name, tag, layer, activity, a transform and an ordered list of components.
// Objects are owned by the world; create them with GameObject::Create or Instantiate.
class GameObject : public Object {
 public:
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return _transform; }
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool on);
  bool CompareTag(const std::string& t) const { return tag == t; }
  bool isTemplate() const { return _isTemplate; }

  template <class T>
  T* AddComponent() {
    // The raw pointer is taken before the move, because `owned` is empty once Attach has the
    // component. The caller only borrows the result and must not delete it.
    auto owned = std::make_unique<T>();
    T* c = owned.get();
    Attach(std::move(owned), &TypeInfoOf<T>());
    return c;
  }
  // Adds a component of a registered or already used type.
  Component* AddComponent(const TypeInfo& type);
  // Returns the first match in list order. The dynamic_cast also accepts classes derived from T,
  // so asking for a base type can return a subclass.
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) return t;
    return nullptr;
  }
  // Appends to `out` without clearing it, which lets GetComponentsInChildren gather a whole tree
  // in one vector.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object that is no template ends the search for its whole branch. Otherwise the
    // walk is depth first: this object, then the first child's entire branch, then the second's.
    if (!includeInactive && !_activeInHierarchy && !_isTemplate) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy && !_isTemplate) return;
    GetComponents(out);
    for (Transform* child : _transform->children()) child->gameObject()->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    // Climbs from this object to the root without looking at activity, unlike the child searches.
    for (const GameObject* g = this; g; g = g->_transform->parent() ? g->_transform->parent()->gameObject() : nullptr)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject*);
  friend bool IsDestroyQueued(const GameObject*);
  friend class Loader;
  friend GameObject* Instantiate(const GameObject*, const Vec3*, const Quat*, Transform*);
  GameObject() = default;
  // A new object that stays inactive until `_suspended` is cleared (loading and copying trees).
  static GameObject* CreateSuspended(std::string name);
  void Attach(std::unique_ptr<Component> c, const TypeInfo* type);
  void RefreshActive();

  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _isTemplate = false;
  bool _suspended = false;
  bool _dontDestroyOnLoad = false;
  bool _destroyQueued = false;
  bool _destroying = false;
  int _worldIndex = -1;
};

}  // namespace eng
