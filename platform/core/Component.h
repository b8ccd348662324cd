#pragma once
#include <string>
#include <type_traits>

#include "platform/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;

// Which per-frame hooks a component type overrides; the engine keeps one dispatch list per hook
// so idle components cost nothing.
enum HookFlags : uint8_t {
  kHookUpdate = 1,
  kHookLateUpdate = 2,
  kHookFixedUpdate = 4,
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Lifecycle, in this order: Awake, OnEnable, Start (before the first Update), then
  // Update/LateUpdate every frame and FixedUpdate every physics step; OnDisable, OnDestroy.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  // Reflection: registered components report their type; others report null.
  const TypeInfo* typeInfo() const { return _type; }

 private:
  friend class GameObject;
  friend class World;
  friend class Loader;
  GameObject* _gameObject = nullptr;
  const TypeInfo* _type = nullptr;
  uint8_t _hooks = 0;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool _destroying = false;
  int _slot[3] = {-1, -1, -1};  // positions in the engine's Update/LateUpdate/FixedUpdate lists
};

template <class T>
constexpr uint8_t HooksOf() {
  uint8_t h = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
  return h;
}

}  // namespace eng
