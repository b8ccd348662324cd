#pragma once
// The steps of the park's tutorial. A step is finished once and stays finished across runs; the
// stored marks hold one character per step, in this order.
#include <optional>
#include <string_view>

enum class GUIDE_ID : int {
  NONE = 0,  // finished from the first run on
  PICK_MONEY = 1,
  UNLOCK_GATE = 2,
  UNLOCK_R1 = 3,
  UNLOCK_R2 = 4,
  UNLOCK_R3 = 5,
  UNLOCK_R4 = 6,
  UNLOCK_R5 = 7,
  UNLOCK_R6 = 8,
  VIEW_R1 = 9,
  VIEW_R2 = 10,
  VIEW_R3 = 11,
  VIEW_R4 = 12,
  VIEW_R5 = 13,
  VIEW_R6 = 14,
  SIT_GATE = 15,
  MAX = 16,  // the number of steps
};

// "PICK_MONEY" for GUIDE_ID::PICK_MONEY; "MAX" for anything out of range.
std::string_view GuideIdName(GUIDE_ID id);
// The step named `name` ("UNLOCK_R3"), or none.
std::optional<GUIDE_ID> GuideIdFromName(std::string_view name);
