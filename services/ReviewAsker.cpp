/*
 * Decides from the passed level and one stored level whether to request a review.
 */
#include "services/ReviewAsker.h"

#include "platform/core/Prefs.h"
#include "platform/services/ReviewPrompt.h"

bool ReviewAsker::ShouldAsk(int passedLevel) {
  // After asking at 8, level 3 is refused while 15 still qualifies.
  if (passedLevel <= eng::Prefs::GetInt(ASKED_KEY, 0)) return false;
  for (int lv : ASK_LEVELS)
    if (lv == passedLevel) return true;
  return false;
}

bool ReviewAsker::MaybeAsk(int passedLevel) {
  if (!ShouldAsk(passedLevel)) return false;
  eng::Prefs::SetInt(ASKED_KEY, passedLevel);
  eng::ReviewPrompt::inst().Request();
  return true;
}
