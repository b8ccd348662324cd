#pragma once
// When the settle screen asks the store for a review: after a player has passed level 3, 8 and 15
// (each once; the highest level asked at is stored, so a restart does not ask again), never on a
// level passed for a second time.
class ReviewAsker {
 public:
  static constexpr const char* ASKED_KEY = "review_asked_lv";
  static constexpr int ASK_LEVELS[] = {3, 8, 15};
  static bool ShouldAsk(int passedLevel);
  // Asks the store's prompt when ShouldAsk; true when it asked.
  static bool MaybeAsk(int passedLevel);
};
