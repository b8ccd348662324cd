#pragma once
// A slot's configuration, authored on the slot in the park scene; never stored.
#include <cstdint>
#include <string>
#include <vector>

struct RidesSlotInfo {
  int32_t numSlot = 0;              // 101 the ticket gate, 201 … 701 the rides, staff slots their own
  int32_t cost = 0;                 // money needed to unlock the slot
  std::vector<int32_t> arrPreSlot;  // slots that must all be unlocked before this one is offered
  std::string strPreSlots;          // the same, comma-separated; when set it replaces arrPreSlot

  template <class F>
  static void Reflect(F& f) {
    f.Add("numSlot", &RidesSlotInfo::numSlot);
    f.Add("cost", &RidesSlotInfo::cost);
    f.Add("arrPreSlot", &RidesSlotInfo::arrPreSlot);
    f.Add("strPreSlots", &RidesSlotInfo::strPreSlots);
  }
};
