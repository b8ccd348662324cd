#pragma once
// One slot's stored unlock record, a member of "rides_inst".
#include <cstdint>
#include <string>

struct RidesInst {
  int32_t numSlot = 0;      // the slot's RidesSlotInfo.numSlot
  int32_t payed = 0;        // money invested into the slot so far
  int32_t lv = 0;           // 0 while locked, 1 once unlocked (informative only)
  std::string utcUnlocked;  // seconds since 1970 as decimal text; empty while locked

  bool isUnlocked() const { return !utcUnlocked.empty(); }
  bool operator==(const RidesInst&) const = default;

  template <class F>
  static void Reflect(F& f) {
    f.Add("numSlot", &RidesInst::numSlot).Add("payed", &RidesInst::payed).Add("lv", &RidesInst::lv);
    f.Add("utcUnlocked", &RidesInst::utcUnlocked);
  }
};
