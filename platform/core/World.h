#pragma once
// Engine-internal: the owner of every object and the per-hook dispatch lists.
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"

namespace eng {

class World {
 public:
  // The destroy queues start with room for a busy frame, so steady play does not grow them.
  World() {
    _delayed.reserve(64);
    _pending.reserve(128);
    _pendingBatch.reserve(128);
  }
  static World& Get();

  // Objects.
  void AddObject(GameObject* g);
  void DeleteTree(GameObject* g);
  void DestroyObjectNow(GameObject* g);
  void DestroyComponentNow(Component* c);
  void QueueDestroy(Object* target, float delay);
  void FlushDestroyed();
  void DestroyAllScene(bool keepPersistent);

  // Lifecycle.
  void Activate(Component* c);
  void Enable(Component* c);
  void Disable(Component* c);
  void RunPendingStarts();
  void RunHook(int hook);
  void CompactLists();

  std::vector<GameObject*> objects;  // every object, templates included
  struct Sys {
    System* system;
    int order;
  };
  std::vector<Sys> systems;
  std::unique_ptr<Clock> clock;
  bool running = false;
  double lastFrameTime = 0;
  double fixedAccumulator = 0;
  FrameRate frameRate;

 private:
  static void RemoveFromList(std::vector<GameObject*>& list, GameObject* g);
  void DisableTree(GameObject* g);
  static void DestroyHooks(GameObject* g);
  std::vector<Component*> _lists[3];
  bool _listsDirty = false;
  std::vector<Ref<Component>> _startQueue, _startBatch;
  struct Delayed {
    float when;
    ObjectHandle target;
  };
  std::vector<Delayed> _delayed;
  std::vector<ObjectHandle> _pending, _pendingBatch;
};

}  // namespace eng
