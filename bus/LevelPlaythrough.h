#pragma once
// Plays bus levels with the auto driver on whatever clock the engine runs: builds each level,
// starts it and drives until the bus reaches the end of the road or time runs out, counting the
// passengers who boarded and those who got off at the finish.
#include <string>

struct LevelPlaythroughResult {
  int level = 0;
  bool reachedEnd = false;
  int crashes = 0;
  int boarded = 0;    // passengers that got on at a station
  int delivered = 0;  // passengers that got off at the finish
  bool failed = false;  // the finish raised GAME_FAIL (nobody aboard)
  float seconds = 0;  // game time from the start of the run
  std::string Line() const;
};

class LevelPlaythrough {
 public:
  // The game scene must be loaded (BusGameManager present).
  static LevelPlaythroughResult Play(int level, float maxSeconds = 240);
  // "A-B" or "N"; false when the text is not a range of levels.
  static bool ParseRange(const std::string& text, int& first, int& last);
};
