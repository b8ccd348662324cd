/*
 * Keeps a queue of copies per tag and a running count of the copies made for it. OnEnable drops
 * both and refills the queues from `pools`. After that SpawnFromPool rotates a queue, while
 * PopFromPool takes a copy out and PutBack2Pool appends it again. MakeCopy does the instantiating
 * for all of them, so the count covers queued and borrowed copies alike. Queue entries are tested
 * before use, because an object can be destroyed while it waits.
 */
#include "core/ObjectPooler.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

ENG_REGISTER_COMPONENT(ObjectPooler);

void ObjectPooler::OnEnable() {
  _dictPools.clear();
  _made.clear();
  Rebirth();
}

eng::GameObject* ObjectPooler::MakeCopy(const std::string& tag, eng::GameObject* tmpl, bool active) {
  if (!tmpl) return nullptr;
  eng::GameObject* copy = eng::Instantiate(tmpl);  // at the top level of the scene
  if (!copy) return nullptr;
  if (!active) copy->SetActive(false);
  ++_made[tag];
  return copy;
}

const Pool* ObjectPooler::FindPool(const std::string& tag) const {
  for (const Pool& p : pools)
    if (p.tag == tag) return &p;
  return nullptr;
}

void ObjectPooler::Rebirth() {
  for (const Pool& pool : pools) {
    // The old queue is moved out and then refilled, so a tag listed twice in `pools` continues
    // from its first entry: sizes 3 and 5 give 5 copies, not 8.
    Queue old;
    if (auto it = _dictPools.find(pool.tag); it != _dictPools.end()) old = std::move(it->second);
    Queue& queue = _dictPools[pool.tag];
    queue.clear();
    eng::GameObject* tmpl = pool.Template();
    if (!tmpl) eng::Log::Warning("ObjectPooler: pool '{}' has no template", pool.tag);
    // Live copies keep their order and are not trimmed to `size`. A destroyed one is replaced, or
    // dropped when there is no template.
    for (size_t i = 0; i < old.size(); ++i) {
      if (const eng::Ref<eng::GameObject>& copy = old[i])
        queue.push_back(copy);
      else if (eng::GameObject* fresh = MakeCopy(pool.tag, tmpl, false))
        queue.push_back(fresh);
    }
    while (static_cast<int>(queue.size()) < pool.size && tmpl) queue.push_back(MakeCopy(pool.tag, tmpl, false));
  }
}

eng::GameObject* ObjectPooler::SpawnFromPool(const std::string& tag) {
  auto it = _dictPools.find(tag);
  if (it == _dictPools.end() || it->second.empty()) {
    eng::Log::Warning("ObjectPooler: no copies for tag '{}'", tag);
    return nullptr;
  }
  Queue& queue = it->second;
  // Taken by value, because pop_front overwrites the slot with an empty reference.
  eng::Ref<eng::GameObject> head = queue.front();
  queue.pop_front();
  if (!head) {  // destroyed while in the ring: a fresh copy takes its place
    const Pool* pool = FindPool(tag);
    head = MakeCopy(tag, pool ? pool->Template() : nullptr, false);
    if (!head) return nullptr;
  }
  queue.push_back(head);
  head->SetActive(false);
  head->SetActive(true);
  return head.get();
}

// Destroyed heads are discarded on the way: from dead, dead, live, live it returns the third and
// leaves one queued.
eng::GameObject* ObjectPooler::TakeLiveHead(Queue& queue) {
  while (!queue.empty()) {
    eng::Ref<eng::GameObject> head = queue.front();
    queue.pop_front();
    if (head) return head.get();
  }
  return nullptr;
}

eng::GameObject* ObjectPooler::PopFromPool(const std::string& tag, bool identity) {
  const Pool* pool = FindPool(tag);
  if (!pool) {
    eng::Log::Warning("ObjectPooler: tag '{}' is not configured", tag);
    return nullptr;
  }
  eng::GameObject* obj = TakeLiveHead(_dictPools[tag]);
  if (obj) {
    eng::Transform* t = obj->transform();
    t->SetLocalPosition(eng::Vec3(0));
    t->SetLocalRotation(eng::Quat(1, 0, 0, 0));
    t->SetLocalScale(eng::Vec3(1));
  } else {
    obj = MakeCopy(tag, pool->Template(), true);
    if (!obj) return nullptr;
  }
  obj->SetActive(true);
  return obj;
}

void ObjectPooler::PutBack2Pool(const std::string& tag, eng::GameObject* obj) {
  if (!obj) return;
  // A tag without a pool only draws the warning; the object is still queued under it.
  if (!FindPool(tag)) eng::Log::Warning("ObjectPooler: tag '{}' is not configured", tag);
  obj->transform()->SetParent(nullptr);
  obj->SetActive(false);
  _dictPools[tag].push_back(obj);
}

void ObjectPooler::Reserve(const std::string& tag, size_t total) {
  const Pool* pool = FindPool(tag);
  eng::GameObject* tmpl = pool ? pool->Template() : nullptr;
  if (!tmpl) {
    eng::Log::Warning("ObjectPooler: tag '{}' is not configured", tag);
    return;
  }
  Queue& queue = _dictPools[tag];
  queue.reserve(total);  // room for every copy at once: handing them all back never grows it
  // Counts copies made, not copies queued: with `total` 10, 6 made and 4 of those out, it makes 4
  // more and the queue goes from 2 to 6.
  for (size_t made = CountMade(tag); made < total; ++made) {
    eng::GameObject* copy = MakeCopy(tag, tmpl, false);
    if (!copy) break;
    queue.push_back(copy);
  }
}

size_t ObjectPooler::CountMade(const std::string& tag) const {
  auto it = _made.find(tag);
  return it == _made.end() ? 0 : it->second;
}

size_t ObjectPooler::CountInPool(const std::string& tag) const {
  auto it = _dictPools.find(tag);
  return it == _dictPools.end() ? 0 : it->second.size();
}
