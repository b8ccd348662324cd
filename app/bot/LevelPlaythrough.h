#pragma once
// Plays bus levels with the auto driver on whatever clock the engine runs: builds each level,
// starts it and drives until the bus reaches the end of the road or time runs out, then waits for
// its passengers to walk through the toll gate and the level to settle, counting the passengers
// who boarded and those who got off at the finish.
#include <string>

struct LevelPlaythroughResult {
  int level = 0;
  bool reachedEnd = false;
  int crashes = 0;
  int boarded = 0;       // passengers that got on at a station
  int delivered = 0;     // passengers that got off at the finish and walked to the toll gate
  int sharedSeats = 0;   // the most passengers at any moment sitting on a seat someone else sits on
  bool settled = false;  // the toll gate settled the level (the settle screen opened)
  bool failed = false;   // the finish raised GAME_FAIL (nobody aboard)
  float seconds = 0;     // game time from the start of the run
  std::string Line() const;
};

class LevelPlaythrough {
 public:
  static constexpr float SETTLE_WAIT = 30;  // seconds after the finish for the bus to empty
  // The game scene must be loaded (BusGameManager present).
  static LevelPlaythroughResult Play(int level, float maxSeconds = 240);
  // "A-B" or "N"; false when the text is not a range of levels.
  static bool ParseRange(const std::string& text, int& first, int& last);
};
