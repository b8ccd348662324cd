#pragma once
// Engine-internal: turns the touching pairs of each physics step into enter and exit events.
// Pairs are kept sorted by the colliders' serial numbers, so events come in the same order on
// every run. The buffers are reused from step to step.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace eng {

struct ContactPair {
  uint64_t key = 0;  // lower serial << 32 | higher serial
  bool trigger = false;
  Collider* a = nullptr;  // the lower serial
  Collider* b = nullptr;
  ObjectHandle ha, hb;
  Vec3 point{0};
  Vec3 normal{0};            // towards a
  Vec3 relativeVelocity{0};  // a's minus b's
};

struct ContactEvent {
  ContactPair pair;
  bool enter = false;
};

class ContactTracker {
 public:
  // Room for a busy step's pairs from the start (the two lists swap every step).
  ContactTracker() {
    _current.reserve(256);
    _previous.reserve(256);
  }
  void BeginStep() { _current.clear(); }
  // `sa` and `sb` are the colliders' serials; the pair is stored in serial order.
  void Add(uint32_t sa, Collider* a, uint32_t sb, Collider* b, bool trigger, const Vec3& point,
           const Vec3& normalTowardsA, const Vec3& relativeVelocity);
  // Ends the step: `events` gets the pairs that began and ended since the last step.
  void EndStep(std::vector<ContactEvent>& events);
  // The collider left the world: its pairs end without an exit event.
  void Forget(const Collider* c);
  void Clear() {
    _current.clear();
    _previous.clear();
  }
  size_t touching() const { return _previous.size(); }

 private:
  std::vector<ContactPair> _current, _previous;
};

}  // namespace eng
