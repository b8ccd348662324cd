#pragma once
// Ready-made inactive copies of templates under text tags, so short-lived objects are not made and
// destroyed each time. Two ways of use: a ring (SpawnFromPool: the oldest copy is taken again,
// for effects that play and vanish by themselves) and a store (PopFromPool/PutBack2Pool: the copy
// is out until handed back, and the store grows when empty).
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Pool.h"
#include "core/RingQueue.h"
#include "core/SingletonMonoBase.h"

class ObjectPooler : public SingletonMonoBase<ObjectPooler> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("pools", &ObjectPooler::pools);
  }

  std::vector<Pool> pools;

  // (Re)builds the queues from `pools`, keeping the copies already made.
  void Rebirth();
  // Ring use: the head copy goes to the tail and is restarted (deactivated, activated); it may
  // still be in use elsewhere.
  eng::GameObject* SpawnFromPool(const std::string& tag);
  // Borrow: the head copy (reset to the identity transform), or a new copy when the queue is empty.
  eng::GameObject* PopFromPool(const std::string& tag, bool identity = true);
  // Return: detached, deactivated and queued at the tail. Nothing for none.
  void PutBack2Pool(const std::string& tag, eng::GameObject* obj);

  // Makes copies for `tag` until `total` have been made in all, for a caller that knows how many
  // may be out at once (a park with every hub full): borrowing them in play then reaches no heap.
  void Reserve(const std::string& tag, size_t total);
  size_t CountMade(const std::string& tag) const;

  size_t CountInPool(const std::string& tag) const;

  void OnEnable() override;

 private:
  using Queue = RingQueue<eng::Ref<eng::GameObject>>;  // cycling notes allocate nothing
  eng::GameObject* MakeCopy(const std::string& tag, eng::GameObject* tmpl, bool active);
  const Pool* FindPool(const std::string& tag) const;
  eng::GameObject* TakeLiveHead(Queue& queue);

  std::unordered_map<std::string, Queue> _dictPools;
  std::unordered_map<std::string, size_t> _made;  // copies made per tag, in the queue or out
};
