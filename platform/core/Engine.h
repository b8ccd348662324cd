#pragma once
// The frame: input → fixed steps (FixedUpdate, physics, trigger events) → Update → LateUpdate →
// tweens → end-of-frame destruction → render. Systems (physics, tweens, renderer, ...) plug into
// the phases; components get the per-object hooks.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace eng {

class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame() {}         // input
  virtual void FixedStep(float dt) {}  // after every FixedUpdate pass
  virtual void AfterLateUpdate() {}    // tweens, UI timers
  virtual void Render() {}
  virtual void OnShutdown() {}
};

class Engine {
 public:
  // Starts an empty world on the given clock (a virtual clock when none is given).
  static void Init(std::unique_ptr<Clock> clock = nullptr);
  // Destroys every object and template, detaches every system and puts back the statics the run
  // changed (RunStatics.h).
  static void Shutdown();
  static bool running();
  static void Tick();
  static void TickFrames(int frames) {
    for (int i = 0; i < frames; ++i) Tick();
  }

  // Lower order runs first within a phase.
  static void AddSystem(System* system, int order = 0);
  static void RemoveSystem(System* system);
  static Clock& clock();

  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);
  static void SendApplicationQuit();
};

// Deep copy of an object tree with its components and field values; references inside the copied
// tree point into the copy. The copy is a scene object even when the original is a template.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
  if (!component) return nullptr;
  GameObject* copy = Instantiate(component->gameObject(), parent);
  return copy ? copy->template GetComponent<T>() : nullptr;
}

// End of this frame, or after `delay` seconds of game time. Objects or single components.
void Destroy(Object* target, float delay = 0);
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(GameObject* object);
bool IsDestroyQueued(const GameObject* object);

GameObject* FindWithTag(const std::string& tag);
void FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out);
GameObject* FindByName(const std::string& name);
// Every scene object that is not a template (active or not).
const std::vector<GameObject*>& AllObjects();
template <class T>
T* FindObjectOfType() {
  for (GameObject* g : AllObjects())
    if (g->activeInHierarchy())
      if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace eng
