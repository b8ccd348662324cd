/*
 * Gives each engine object a slot in one shared table while it lives, reusing freed slots last
 * freed first, so that a stored handle can be turned into a pointer or found stale.
 */
#include "platform/core/Object.h"

#include <cassert>

namespace eng {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct HandleTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: the null handle
  std::vector<uint32_t> free;
  size_t live = 0;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  HandleTable& t = Table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = this;
  _handle = {index, t.slots[index].generation};
  ++t.live;
}

Object::~Object() {
  HandleTable& t = Table();
  Slot& s = t.slots[_handle.index];
  s.object = nullptr;
  // A handle {5, 1} stops matching once slot 5 moves to generation 2, even after a new object
  // takes the slot.
  ++s.generation;
  t.free.push_back(_handle.index);
  --t.live;
}

Object* Object::Resolve(ObjectHandle h) {
  if (h.index == 0) return nullptr;
  const HandleTable& t = Table();
  if (h.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[h.index];
  return s.generation == h.generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

}  // namespace eng
