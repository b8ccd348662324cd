#pragma once
#include <string>

// Pool tags the game asks for by name.
struct ObjectTag {
  static inline const std::string MONEY = "Money";        // money notes, borrowed and returned
  static inline const std::string JOY_EMOJI = "Joy_{0}";  // joy emoji pools; {0} is a number
};
