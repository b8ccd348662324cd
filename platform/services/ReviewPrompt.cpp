/*
 * Counts and logs each review request, then passes it to the presenter if one is installed.
 */
#include "platform/services/ReviewPrompt.h"

#include "platform/core/Log.h"

namespace eng {

ReviewPrompt& ReviewPrompt::inst() {
  static ReviewPrompt prompt;
  return prompt;
}

void ReviewPrompt::Request() {
  ++_requests;
  Log::Info("review prompt requested ({})", _requests);
  if (presenter) presenter();
}

}  // namespace eng
