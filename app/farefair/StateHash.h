#pragma once
// A digest of the state a session plays out: every scene object's transform and activity, the
// bus (level, run started, door, crash), the passengers' states, the visitors (money, rides done,
// in or out of the park), the park's money and the random source. Two runs that reach the same
// digest at the same frame played the same game.
#include <cstdint>

namespace ff {

uint64_t StateHash();

}  // namespace ff
