/*
 * Drives component callbacks and tears down objects. Activate and Enable enter a component in its
 * hook lists and, until it has started, in the start queue; RunHook passes over it until
 * RunPendingStarts has called Start. Disabling leaves a null hole in the lists, and CompactLists
 * closes the holes, so it must not run while RunHook is walking a list. Queued destruction holds
 * handles, which FlushDestroyed resolves again before use.
 */
#include "platform/core/World.h"

#include <algorithm>

namespace eng {

World& World::Get() {
  static World w;
  return w;
}

void World::AddObject(GameObject* g) {
  g->_worldIndex = static_cast<int>(objects.size());
  objects.push_back(g);
}

// Fills the gap with the last object, so removal takes constant time but does not keep the order:
// taking B from [A, B, C] when B's index is 1 leaves [A, C] with C's index now 1. The final -1
// must come last, because g may itself be the last entry.
void World::RemoveFromList(std::vector<GameObject*>& list, GameObject* g) {
  const int i = g->_worldIndex;
  if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<size_t>(i)] != g) return;
  list[static_cast<size_t>(i)] = list.back();
  list[static_cast<size_t>(i)]->_worldIndex = i;
  list.pop_back();
  g->_worldIndex = -1;
}

// --- lifecycle -------------------------------------------------------------------------------

void World::Activate(Component* c) {
  if (!c->_awoken) {
    c->_awoken = true;
    c->Awake();
  }
  // Checked after Awake, since Awake may itself disable or enable the component. A disabled
  // component has still had its Awake.
  if (c->_enabled && !c->_enabledCalled && !c->_destroying && c->_gameObject->activeInHierarchy()) Enable(c);
}

void World::Enable(Component* c) {
  c->_enabledCalled = true;
  for (int h = 0; h < 3; ++h) {
    // Bit h of `_hooks` selects list h, numbered as in RunHook: a value of 5 means Update and
    // FixedUpdate.
    if (!(c->_hooks & (1 << h)) || c->_slot[h] >= 0) continue;
    c->_slot[h] = static_cast<int>(_lists[h].size());
    _lists[h].push_back(c);
  }
  if (!c->_started) _startQueue.emplace_back(c);
  c->OnEnable();
}

void World::Disable(Component* c) {
  for (int h = 0; h < 3; ++h) {
    if (c->_slot[h] < 0) continue;
    // A null keeps the other components' slots valid and lets RunHook carry on if this is called
    // from inside a hook.
    _lists[h][static_cast<size_t>(c->_slot[h])] = nullptr;
    c->_slot[h] = -1;
    _listsDirty = true;
  }
  c->_enabledCalled = false;
  c->OnDisable();
}

void World::RunPendingStarts() {
  while (!_startQueue.empty()) {
    // Start may enable more components. They land in the emptied queue, not in the batch being
    // walked, and the outer loop takes them next.
    _startBatch.swap(_startQueue);
    for (auto& ref : _startBatch) {
      Component* c = ref.get();
      // A component disabled before its turn is dropped here; its next Enable queues it again.
      if (!c || c->_started || !c->_enabledCalled) continue;
      c->_started = true;
      c->Start();
    }
    _startBatch.clear();
  }
}

void World::RunHook(int hook) {
  auto& list = _lists[hook];
  // Indexed with the size read afresh, because a callback may append to this list and move its
  // storage.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c || !c->_started) continue;
    switch (hook) {
      case 0: c->Update(); break;
      case 1: c->LateUpdate(); break;
      default: c->FixedUpdate(); break;
    }
  }
}

void World::CompactLists() {
  if (!_listsDirty) return;
  _listsDirty = false;
  for (int h = 0; h < 3; ++h) {
    auto& list = _lists[h];
    size_t n = 0;
    for (Component* c : list)
      if (c) {
        c->_slot[h] = static_cast<int>(n);
        list[n++] = c;
      }
    list.resize(n);
  }
}

// --- destruction ------------------------------------------------------------------------------

void World::DisableTree(GameObject* g) {
  for (auto& c : g->components())
    if (c->_enabledCalled) Disable(c.get());
  for (Transform* t : g->transform()->children()) DisableTree(t->gameObject());
}

void World::DestroyHooks(GameObject* g) {
  for (auto& c : g->components()) {
    c->_destroying = true;
    if (c->_awoken) c->OnDestroy();
  }
  for (Transform* t : g->transform()->children()) DestroyHooks(t->gameObject());
}

void World::DestroyObjectNow(GameObject* g) {
  if (!g || g->_destroying) return;
  // Set before any callback, so destroying g again from its own OnDisable or OnDestroy does
  // nothing. Every OnDisable in the tree runs before the first OnDestroy.
  g->_destroying = true;
  if (g->activeInHierarchy()) {
    DisableTree(g);
  }
  DestroyHooks(g);
  if (Transform* p = g->transform()->parent()) {
    auto& siblings = p->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), g->transform()), siblings.end());
    g->transform()->_parent = nullptr;
  }
  DeleteTree(g);
}

void World::DeleteTree(GameObject* g) {
  for (Transform* t : g->transform()->children()) {
    t->_parent = nullptr;
    DeleteTree(t->gameObject());
  }
  g->transform()->_children.clear();
  RemoveFromList(objects, g);
  delete g;
}

void World::DestroyComponentNow(Component* c) {
  if (!c || c->_destroying || c == c->_gameObject->_transform) return;
  if (c->_enabledCalled) Disable(c);
  c->_destroying = true;
  if (c->_awoken) c->OnDestroy();
  auto& comps = c->_gameObject->_components;
  auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

void World::QueueDestroy(Object* target, float delay) {
  if (!target) return;
  if (delay > 0) {
    _delayed.push_back({Time::time + delay, target->handle()});
    return;
  }
  if (auto* g = dynamic_cast<GameObject*>(target)) {
    if (g->_destroyQueued) return;
    g->_destroyQueued = true;
  }
  _pending.push_back(target->handle());
}

void World::FlushDestroyed() {
  if (!_delayed.empty()) {
    for (size_t i = 0; i < _delayed.size();) {
      if (_delayed[i].when <= Time::time) {
        if (Object* o = Object::Resolve(_delayed[i].target)) QueueDestroy(o, 0);
        // The last entry moves into this place, so i stays put to check it too.
        _delayed[i] = _delayed.back();
        _delayed.pop_back();
      } else {
        ++i;
      }
    }
  }
  // OnDestroy may destroy more; those go too, in this same pass.
  for (int guard = 0; guard < 64 && !_pending.empty(); ++guard) {
    // OnDestroy queues into the other vector while this one is walked. After 64 rounds the
    // remainder waits for the next flush.
    _pendingBatch.swap(_pending);
    for (ObjectHandle h : _pendingBatch) {
      Object* o = Object::Resolve(h);
      if (auto* g = dynamic_cast<GameObject*>(o))
        DestroyObjectNow(g);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
    }
    _pendingBatch.clear();
  }
  CompactLists();
}

void World::DestroyAllScene(bool keepPersistent) {
  std::vector<GameObject*> roots;
  for (GameObject* g : objects)
    if (!g->transform()->parent() && !(keepPersistent && (g->_dontDestroyOnLoad || g->_isTemplate))) roots.push_back(g);
  // Handles, because destroying one root may destroy another listed here. Only a root's own flags
  // can spare it; flags on its children are not looked at.
  std::vector<ObjectHandle> handles;
  for (GameObject* g : roots) handles.push_back(g->handle());
  for (ObjectHandle h : handles)
    if (auto* g = static_cast<GameObject*>(Object::Resolve(h))) DestroyObjectNow(g);
  CompactLists();
}

}  // namespace eng
